#pragma once

#include "economy/offers/deal_data.h"
#include "home/buttons/home_button.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// A deal's button on the home screen. The first time that it shows, the deal's popup opens by itself.
class DealEventButton : public HomeButton {
 public:
  void Build(Node& root, const DealData& data);

  void OnHomeEntered() override;
  std::string_view GetPopupName() const;
  void OnButtonTap() { OpenPopup({}); }
  // Removes the button once its deal is used up.
  void CheckPurchaseAvailable();

 private:
  void OpenPopup(ScreenOptions options);

  DealData m_DealData;
};

}  // namespace velmora
