#pragma once

#include "economy/offers/deal_data.h"
#include "ui/kit/widgets.h"

namespace velmora {

// A deal's button on the home screen. It sizes its own node.
class DealEventButton : public Component {
 public:
  void Build(Node& root);

  // The first time for a deal, its popup opens by itself, as soon as `showCondition` allows.
  void Setup(const DealData& data, std::function<bool()> showCondition = {});
  std::string_view GetPopupName() const;
  void OnButtonTap() { OpenPopup({}); }
  // Removes the button once its deal is used up.
  void CheckPurchaseAvailable();

 private:
  void OpenPopup(std::function<bool()> showCondition);

  Handle<kit::PushButton> m_Button;
  DealData m_DealData;
};

}  // namespace velmora
