/*
 * Binds the popup to the no-ads product as soon as it starts, and leads a purchase through a
 * thank-you popup whose closing destroys this screen.
 */
#include "economy/offers/no_ads_controller.h"

#include "config/const.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void NoAdsController::OnStart() { Setup(Const::NO_ADS_ITEM); }

void NoAdsController::OnDestroy() {
  // Tied to destruction, not to a button, so the purchase path reaches it too; an empty callback
  // is skipped.
  if (onDestroy) onDestroy();
}

void NoAdsController::OnKeyBack() { ScreenManager::Close(*this); }

void NoAdsController::ShowThankYouPopup() {
  PopupController::Open(LocalizedKey::TITLE_THANK_YOU, LocalizedKey::MESSAGE_THANK_YOU_FOR_PURCHASE,
                        Bind(&NoAdsController::OnThankYouPopupDisabled));
}

void NoAdsController::OnThankYouPopupDisabled() { ScreenManager::Destroy(this); }

}  // namespace velmora
