#pragma once

#include "economy/offers/thematic_offer_data.h"
#include "ui/kit/kit.h"

namespace velmora {

// The thematic offer's button on the home screen, which also counts the offer's time down. It sizes its own node:
//   column.Child("ThematicOfferButton").Build<ThematicOfferButton>();
class ThematicOfferButton : public Component {
 public:
  void Build(Node& root);

  void Init();
  void EndEvent();
  void ThematicOfferButtonTap();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnASecondPassedOnForeground();

  Handle<kit::PushButton> m_Button;
  const ThematicOfferData* m_ThematicOfferData = nullptr;
};

}  // namespace velmora
