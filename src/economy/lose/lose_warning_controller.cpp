/*
 * Offers to play on in a stuck level and returns the answer through the callbacks in
 * LoseWaringData. Init has to run before any button is used, since it stores those callbacks and
 * the price. Coins and video both end in Revive, while closing first steps through the warnings
 * about lost items.
 */
#include "economy/lose/lose_warning_controller.h"

#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "core/play_facts.h"
#include "core/string_extensions.h"
#include "core/user.h"
#include "economy/lose/warning_panels.h"
#include "economy/store/base_banner_manager.h"
#include "economy/store/store_location.h"
#include "levels/level.h"
#include "puzzle/controller/game_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kFirstWarningDelay = 0.5f;
constexpr float kRiseForOffers = 140;

std::string_view FailOfferId(bool isHardLevel) {
  if (!isHardLevel) return Const::FAIL_OFFER_ITEM;
  // An option other than the two below, an empty one included, falls through to the standard hard
  // level offer.
  const std::string option = RemoteManager::GetHardLevelOfferOption();
  if (option == "rich_pack") return Const::HARD_LEVEL_FAIL_OFFER_LARGE_ITEM;
  if (option == "poor_pack") return Const::HARD_LEVEL_FAIL_OFFER_SMALL_ITEM;
  return Const::HARD_LEVEL_FAIL_OFFER_ITEM;
}

}  // namespace

void LoseWarningController::Open(LoseWaringData data) {
  ScreenManager::Add<LoseWarningController>(
      {.animationObjectName = "Animation"},
      [data = std::move(data)](LoseWarningController& popup) { popup.Init(data); });
}

void LoseWarningController::Init(LoseWaringData data) {
  m_Data = std::move(data);
  const bool timedOut = m_Data.failureType == FailureType::EDTimeOut;
  m_Tittle->SetText(
      Localizes::Get(timedOut ? LocalizedKey::TITLE_EXPRESS_DELIVERY_TIME_OUT : LocalizedKey::TITLE_OUT_OF_SPACES));
  m_HeartIcon->SetActive(GameController::instance->IsInGame() && !User::data->heart_unlimited);
  m_EDTimeOutWarning->SetActive(timedOut);
  m_firstAndSecondWarning->SetActive(!timedOut && !m_Data.isThirdRevive);
  m_thirdWarning->SetActive(!timedOut && m_Data.isThirdRevive);

  m_btnReviveByRv->SetActive(RemoteManager::GetContinueRV());
  m_ReviveCoin = SOManager::instance->GetContinuePrice(m_Data.attemp);
  m_PlayOnText->SetText(Localizes::Get(LocalizedKey::BUTTON_PLAY_ON, StringExtensions::FormatCoin(m_ReviveCoin)));

  m_Warnings->Init(m_Data.tokenEvent, AMOUNT_TOKEN);
  // A press on close within this half second has already brought up the first warning. Without the
  // count check, the timer would push that one out and go on to the next.
  Tweens().After(kFirstWarningDelay, [this] {
    if (m_Warnings->ShownCount() == 0) m_Warnings->isShowWarning(true);
  });
  RefreshBanners();
  m_IsInitialized = true;
}

void LoseWarningController::OnEnable() {
  // The offers depend on m_Data, so an enable that comes before Init must not build them.
  if (m_IsInitialized) RefreshBanners();
}

void LoseWarningController::RefreshBanners() {
  Handles<Node> offers;
  // This loss has not been counted yet.
  if (User::lossCount + 1 >= Const::LOSS_COUNT_SHOW_FAIL_OFFER || m_Data.isHardLevel) {
    // Showing the offer starts the count afresh. With a threshold of 3, a stored count of 2 is
    // enough, since the present loss is added in the test above.
    User::lossCount = 0;
    const kit::Tone tone = m_Data.isHardLevel ? kit::Tone::Alert : kit::Tone::Purple;
    auto& offer = m_LoseWarningBannerManager->NewBanner<StorePackItem>(FailOfferId(m_Data.isHardLevel), tone);
    offer.onStorePackThankYouPopupDisabled = Bind(&LoseWarningController::RefreshBanners);
    offers.emplace_back(offer.node);
  }
  m_LoseWarningBannerManager->AddEventOffers(offers, Bind(&LoseWarningController::RefreshBanners));
  m_LoseWarningBannerManager->RefreshBanners(offers);
  // Set on each refresh and not only raised, so the panel comes back down when no offer is left to
  // show under it.
  m_ParnelWarning->At(0, m_LoseWarningBannerManager->node.IsActiveSelf() ? kRiseForOffers : 0);
}

void LoseWarningController::OkButtonTap() {
  if (m_IsAnswered) return;
  // Leaves m_IsAnswered unset, so the player can still choose after visiting the store.
  if (User::data->money < m_ReviveCoin) return StoreLocation::ShowStore("Revive");
  VL_Analytics::OnConsumeBooster(BoosterTypeForAnalytics::addSlot_revive_coin);
  Revive(m_ReviveCoin);
}

void LoseWarningController::OnClickContinueByRV() {
  if (std::exchange(m_IsAnswered, true)) return;
  AdsManager::ShowRewardAds("Out Of Space", Bind(&LoseWarningController::OnRewardedAdsResult));
}

void LoseWarningController::OnRewardedAdsResult(bool earned) {
  // The flag was held during the video to block the coin and close buttons. It is released here so
  // that a video without a reward leaves every choice open; Revive sets it again for an earned
  // one.
  m_IsAnswered = false;
  if (!earned) return;
  VL_Analytics::OnConsumeBooster(BoosterTypeForAnalytics::addSlot_revive_rv);
  Revive(0);
}

void LoseWarningController::Revive(int coin) {
  m_IsAnswered = true;
  // No coins are taken in this class. The price is only handed on, 0 for a video.
  m_Data.onOk(coin, m_Data.failureType);
  PlayFacts::Report(PlayedOn{});
  if (GameController::instance->IsInGame()) {
    VL_Analytics::NexaMissionRevive(m_Warnings->ShownCount());
  } else {
    VL_Analytics::NexaStackMinigameMissionRevive();
  }
  ScreenManager::Close(*this);
}

void LoseWarningController::CloseButton() {
  // Each press shows one more warning and stops there until none is left. With two warnings and
  // the first already up, one press brings the second and the next press gives up the level.
  if (m_IsAnswered || m_Warnings->isShowWarning()) return;
  m_IsAnswered = true;
  GameController::instance->DealNewColorsForRetry();
  m_Data.onCancel(true);
  ScreenManager::Close(*this);
}

}  // namespace velmora
