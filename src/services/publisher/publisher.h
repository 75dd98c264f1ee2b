#pragma once

#include "platform/publisher_services.h"

// The game's side of the publisher's services. Each call is logged and forwarded; a service that
// data/prpIncludedServices.json leaves out does nothing and answers false, 0 or "".
namespace velmora::inline Pelorin::inline PRPlugins {

namespace PRPCore {
/// Starts the services and billing. Only the first call counts.
void Setup();
bool IsConnectedToTheInternet();
/// True when an advert wants silence; false once none does any more.
inline Signal<bool> PauseGameMusicEvent;
}  // namespace PRPCore

namespace PRPAnalytics {
/// With the remote configuration as it was received.
inline Signal<const std::string&> OnRemoteConfigReadyEvent;
/// With whether the fetch succeeded.
inline Signal<bool> OnRemoteFetchCompletedEvent;
/// Empty for a key that has no remote value.
std::string GetStringValue(std::string_view key);
void SetUserProperties(const EventParams& properties);
void LogEvent(const std::string& eventName, const EventParams& eventParams);
}  // namespace PRPAnalytics

namespace PRPAttribution {
void LogEvent(const std::string& eventName, const EventParams& eventParams);
}

namespace PRPGameProgression::MissionEvents {
/// Every event carries `missionID` until the mission is over.
void MissionStarted(int missionID, EventParams additionalParams);
void MissionComplete(EventParams additionalParams);
void MissionFailed(EventParams additionalParams);
}  // namespace PRPGameProgression::MissionEvents

namespace PRPBanners {
inline Signal<> OnBannersReadyEvent;
bool Show();
bool Hide();
/// In screen pixels.
int GetAdHeight();
}  // namespace PRPBanners

// A show calls its callback exactly once: when the advert closes, or at once if none is shown.

namespace PRPInterstitials {
inline Signal<bool> ReadyEvent;
bool IsReady();
bool ShowWithILRD(const std::string& location, std::function<void(std::optional<PRPILRDData>)> callback);
}  // namespace PRPInterstitials

namespace PRPRewardedAds {
inline Signal<bool> ReadyEvent;
inline Signal<double> OnAdRevenueReceivedCallback;
bool IsReady();
/// The callback is told whether the reward was earned.
bool Show(const std::string& location, std::function<void(bool)> callback);
}  // namespace PRPRewardedAds

namespace PRPPrivacySettings {
bool ShouldShowPrivacySettings();
void ShowPrivacySettings(Callback onClosed = {});
}  // namespace PRPPrivacySettings

namespace PRPRateUs {
void Popup();
}

}  // namespace velmora::inline Pelorin::inline PRPlugins
