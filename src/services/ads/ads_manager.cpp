/*
 * Shows rewarded videos and interstitials through the publisher's library and keeps their counts
 * in the player's record. Callbacks set up on awake maintain the ready flags and the last reported
 * revenue, which IsHighECPM compares with a threshold from the remote table. A rewarded request
 * passes the video cap and then the readiness test, and a refusal at either answers false at once.
 * While an ad is up, `isPauseByAction` is set, so OnPause does not send the statistics. A paid
 * interstitial may lead to the no-ads offer before the game continues.
 */
#include "services/ads/ads_manager.h"

#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "economy/offers/no_ads_controller.h"
#include "engine/base/json_binding.h"
#include "engine/host/clock.h"
#include "schedule/event_manager.h"
#include "services/ads/rv_limit_controller.h"
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

/// The seconds until videos are allowed again. The window runs from the last video, and a new one starts the count
/// anew.
int CheckVideoCap() {
  UserData& user = *User::data;
  if (!RemoteManager::GetRvLimit() || user.current_rv_watched < RemoteManager::GetRvLimitAmount()) return 0;
  const int seconds =
      (user.last_watch_rv_time.AddSeconds(RemoteManager::GetRvLimitTime()) - Clock::Now()).WholeSeconds();
  // With a window of 600 seconds, a last video 200 seconds ago gives 400 and a refusal. After 700
  // seconds the result is -100: the count starts again and the caller, which tests for more than
  // 0, lets the video through.
  if (seconds <= 0) user.current_rv_watched = 0;
  return seconds;
}

void CountVideo() {
  ++User::data->current_rv_watched;
  ++User::data->total_rv_watched;
  User::data->last_watch_rv_time = Clock::Now();
  // Saved at once, so the cap still counts this video after a restart.
  User::Save();
}

/// True when the no-ads offer is to follow.
bool CountPaidInterstitial() {
  UserData& user = *User::data;
  ++user.total_inter_watched;
  const int due =
      user.first_no_ads_popup_shown ? RemoteManager::GetNoAdsPopupPeriod() : RemoteManager::GetNoAdsPopupStart();
  // Counts before comparing: with a start of 3, the third paid interstitial brings the first
  // offer. From then on the period applies, counted again from 0.
  if (++user.current_inter_watched < due) return false;
  user.first_no_ads_popup_shown = true;
  user.current_inter_watched = 0;
  return true;
}

std::optional<float> EcpmThreshold(eCPMEvent event) {
  const std::string& table = SOManager::instance->eCPMData;
  if (table.empty()) return std::nullopt;
  // The refresh took only a table that reads so.
  for (const eCPM_RV& row : ParseJson<std::vector<eCPM_RV>>(table)) {
    // eCPM is an amount per thousand impressions, so the division brings it to the scale of a
    // single one. The first row with the event's name wins.
    if (row.name == EnumName(event)) return row.value / 1000;
  }
  return std::nullopt;
}

}  // namespace

void AdsManager::OnAwake() {
  PRPBanners::OnBannersReadyEvent.Add(this, [this] { bannerReady = true; });
  PRPInterstitials::ReadyEvent.Add(this, [this](bool loaded) { interReady = loaded; });
  PRPRewardedAds::ReadyEvent.Add(this, [this](bool loaded) { rewardReady = loaded; });
  PRPRewardedAds::OnAdRevenueReceivedCallback.Add(this, [](double revenue) { nextRVeCPM = revenue; });
  PRPCore::PauseGameMusicEvent.Add(this, [](bool pause) { Audio::SetMasterVolume(pause ? 0 : 1); });
}

void AdsManager::OnPause() {
  if (!User::isPauseByAction) VL_Analytics::NexaGameUserStatistics();
}

void AdsManager::ShowRewardAds(const std::string& location, std::function<void(bool)> result) {
  if (const int seconds = CheckVideoCap(); seconds > 0) {
    ScreenManager::Add<RvLimitController>({}, [seconds](RvLimitController& screen) { screen.remainSeconds = seconds; });
    return result(false);
  }
  if (!PRPRewardedAds::IsReady()) {
    PopupController::Open(LocalizedKey::OOPS_EXCLAMATION, LocalizedKey::MESSAGE_ADS_NOT_READY);
    return result(false);
  }
  // Set before the ad is shown, because showing it can pause the game.
  User::isPauseByAction = true;
  PRPRewardedAds::Show(location, [result = std::move(result)](bool rewarded) {
    // Cleared before `result` runs, so a later pause counts as the player's own again.
    User::isPauseByAction = false;
    // A video that earned no reward does not count towards the cap.
    if (rewarded) CountVideo();
    result(rewarded);
  });
}

void AdsManager::ShowInterstitial(const std::string& location, Callback onContinueAction) {
  // Lets the code below call the action without testing for an empty one.
  if (!onContinueAction) onContinueAction = [] {};
  User::isPauseByAction = true;
  PRPInterstitials::ShowWithILRD(location, [onContinueAction](const std::optional<PRPILRDData>& impression) {
    User::isPauseByAction = false;
    // The order matters: CountPaidInterstitial changes the counters, so it must not run for an ad
    // without impression data or revenue.
    const bool offer = impression && impression->revenue > 0 && CountPaidInterstitial();
    User::Save();
    if (!offer) return onContinueAction();
    ScreenManager::Add<NoAdsController>(
        {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
        [onContinueAction](NoAdsController& screen) { screen.onDestroy = onContinueAction; });
  });
}

bool AdsManager::IsHighECPM(eCPMEvent event) {
  if (User::data->level_to_show < Const::LEVEL_CHECK_ECPM) return false;
  if (!EventManager::instance->CheckActiveEvent(InGameEventType::ECPM)) return false;
  const auto threshold = EcpmThreshold(event);
  // Without a threshold the answer is false, as it is when no rewarded ad is ready to show.
  return threshold && nextRVeCPM >= *threshold && PRPRewardedAds::IsReady();
}

int AdsManager::GetAdHeight() { return PRPBanners::GetAdHeight(); }

}  // namespace velmora
