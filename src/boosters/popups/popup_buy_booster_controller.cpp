/*
 * Sells charges of one booster, for coins or a video. Init chooses the options from the remote
 * mode; a coin choice goes through BuyBooster and a video choice through
 * OnRewardedAdsButtonClicked, and both end in m_OnBuyBooster. m_IsOkButtonTap marks a coin
 * purchase, which blocks a second one and keeps OnDestroy from calling m_OnHidden.
 */
#include "boosters/popups/popup_buy_booster_controller.h"

#include "boosters/booster_layout.h"
#include "boosters/booster_supply.h"
#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/store/store_location.h"
#include "services/ads/ads_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void PopupBuyBoosterController::Init(BoosterType booster, callbackBuyBooster buyBooster, Callback cancelButtonTap,
                                     Callback onHidden) {
  m_BoosterType = booster;
  m_OnBuyBooster = std::move(buyBooster);
  m_CancelButtonTap = std::move(cancelButtonTap);
  m_OnHidden = std::move(onHidden);

  const BuildScope scope;
  m_Title->SetText(BoosterSupply::Title(booster));
  m_Message->SetText(Localizes::GetString(BoosterSupply::MasterData(booster).description));
  BuildBoosterPicture(*m_Picture, booster);
  const Buy1BoosterMode mode = RemoteManager::GetBoosterMode();
  // In a mode that is neither coin nor rv, only the three-charge option appears.
  if (mode == Buy1BoosterMode::coin) AddOption("BuyOne", 1, RemoteManager::Get1BoosterPrice(booster));
  if (mode == Buy1BoosterMode::rv) AddOption("BuyByVideo", 1, std::nullopt);
  AddOption("BuyThree", 3, RemoteManager::Get3BoosterPrice(booster));
}

void PopupBuyBoosterController::BuyBooster(int price, int count) {
  if (m_IsOkButtonTap) return;
  // The price covers the whole option, and exactly that many coins are enough. When they fall
  // short the popup stays open and unlocked, so the player can try again after the store.
  if (User::data->money < price) return StoreLocation::ShowStore("BuyBoosterInGame");
  m_IsOkButtonTap = true;
  ScreenManager::Close(*this, {}, ScreenAnimation::FadeHide);
  m_OnBuyBooster(this, price, count, false);
}

void PopupBuyBoosterController::OnRewardedAdsButtonClicked() {
  // The callback is copied, so that the reward can be given even after the popup and its members
  // are gone.
  AdsManager::ShowRewardAds("Popup Buy Booster " + EnumName(m_BoosterType),
                            [self = Handle(this), buy = m_OnBuyBooster](bool isSuccess) {
                              if (!isSuccess) return;
                              if (self) ScreenManager::Close(*self, {}, ScreenAnimation::FadeHide);
                              buy(self, 0, 1, true);
                            });
}

void PopupBuyBoosterController::OnKeyBack() {
  ScreenManager::Close(*this);
  if (m_CancelButtonTap) m_CancelButtonTap();
}

void PopupBuyBoosterController::OnDestroy() {
  if (!m_IsOkButtonTap && m_OnHidden) m_OnHidden();
}

}  // namespace velmora
