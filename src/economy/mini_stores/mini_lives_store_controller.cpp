/*
 * Prices a refill of the missing lives when the popup is enabled, and handles the buttons for that
 * refill and for a free life. Both end in FlyHeartAndClose, while a player who cannot afford the
 * refill is sent to OfferCoins.
 */
#include "economy/mini_stores/mini_lives_store_controller.h"

#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"
#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/purchase/cards.h"
#include "home/home_controller.h"
#include "services/ads/ads_manager.h"
#include "ui/rewards/reward_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kFlightDelay = 0.05f;

// Clamped so that more hearts than the maximum count as none missing, not as a negative number and
// price.
int MissingLives() { return std::max(0, HeartManager::HeartMax() - User::data->heart); }

}  // namespace

void MiniLivesStoreController::OnEnable() {
  m_RefillHeartAmountText->SetText(AmountText(MissingLives()));
  m_RefillCoinAmount = MissingLives() * OutOfLivesController::m_CoinAmoutPerLife;
  m_RefillButtonText->SetText(AmountText(m_RefillCoinAmount));
  BindProducts();
  StartRoutine(CoShowProducts());
}

void MiniLivesStoreController::OnKeyBack() { ScreenManager::Close(*this); }

void MiniLivesStoreController::OnClickRefillLifeButton() {
  const UserData& user = *User::data;
  if (user.heart_unlimited) return;
  if (user.money < m_RefillCoinAmount) return OfferCoins();
  if (MissingLives() == 0) return;
  // The lives are counted again here, but the price stays the one set in OnEnable.
  HeartManager::BuyHearts(MissingLives(), m_RefillCoinAmount, std::string(NAME));
  Tweens().After(kFlightDelay, [this] { FlyHeartAndClose(); });
}

void MiniLivesStoreController::OfferCoins() {
  const auto home = Scenes::Find<HomeController>();
  // Without a home screen there is no shop to show, so the coin popup opens and this one stays.
  if (!home) return MiniCoinStoreController::Open();
  ScreenManager::Close(*this);
  home->ShowCoinShop();
  // The popup that led here would cover the shop.
  ScreenManager::Close();
}

void MiniLivesStoreController::OnClickFreeLifeButton() {
  // The popup may be gone when the video ends, hence the handle: the life is added either way, and
  // only the flight needs the popup.
  AdsManager::ShowRewardAds("From MiniStore Lives", [popup = Handle(this)](bool rewarded) {
    if (!rewarded) return;
    HeartManager::AddHeart("Free Life Button Click");
    if (popup) popup->FlyHeartAndClose();
  });
}

void MiniLivesStoreController::FlyHeartAndClose() {
  RewardManager::instance->ClaimLive(node);
  ScreenManager::Close(*this);
}

}  // namespace velmora
