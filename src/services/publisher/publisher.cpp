/*
 * Puts a static facade before the publisher's services and the events that come back from them. A
 * call goes to the object that ServiceFor picks by the service's flag, so callers need not know
 * what the build includes. Setup registers the one Receiver, which turns incoming messages into
 * facade events, pauses the music during adverts and answers the callback that was left when an
 * advert was shown.
 */
#include "services/publisher/publisher.h"

#include <set>

#include "engine/base/enum_names.h"
#include "engine/base/immortal.h"
#include "platform/billing.h"
#include "services/publisher/included_services.h"

namespace velmora::inline Pelorin::inline PRPlugins {
namespace {

/// The callback of the advert on screen. A default Outcome means that the advert was not seen.
template <class Outcome>
class PendingAdvert {
 public:
  // The new callback is in place before the advert is asked for, so an answer that arrives during
  // the call finds it. If the advert is shown, an older callback still waiting is told that its
  // advert was not seen. If it is refused, the older one goes back and the new one is told so.
  bool Show(PublisherServices& service, AdvertKind kind, const std::string& location,
            std::function<void(Outcome)> callback) {
    auto unanswered = std::exchange(m_Callback, std::move(callback));
    const bool shown = service.ShowAdvert(kind, location);
    // An advert that is still on screen keeps its callback.
    if (!shown) std::swap(unanswered, m_Callback);
    // Called last, when the slot is settled, because the callback may itself call Show. The empty
    // braces mean false for a video and no impression for an interstitial.
    if (unanswered) unanswered({});
    return shown;
  }

  /// The callback is taken first, since it may show the next advert.
  void Answer(Outcome outcome) {
    // The slot is empty afterwards, so a second answer does nothing.
    if (const auto callback = std::exchange(m_Callback, {})) callback(std::move(outcome));
  }

 private:
  std::function<void(Outcome)> m_Callback;
};

/// Turns the services' messages into the events and callbacks of the facade.
class Receiver final : public PublisherListener {
 public:
  // Each kind has its own slot, so an interstitial does not displace the callback of a video.
  PendingAdvert<bool> video;
  PendingAdvert<std::optional<PRPILRDData>> interstitial;

 private:
  void OnRemoteConfigReady(const std::string& configuration) override {
    PRPAnalytics::OnRemoteConfigReadyEvent(configuration);
  }
  void OnRemoteFetchCompleted(bool success) override { PRPAnalytics::OnRemoteFetchCompletedEvent(success); }
  void OnRewardedRevenue(double revenue) override { PRPRewardedAds::OnAdRevenueReceivedCallback(revenue); }
  void OnAdvertShown(AdvertKind kind) override { PauseGameMusic(kind, true); }

  void OnAdvertLoaded(AdvertKind kind, bool loaded) override {
    if (kind == AdvertKind::REWARDED_ADS) {
      Log::Info("RewardedAdsDelegate::OnRewardedAdsReady: {}", loaded);
      PRPRewardedAds::ReadyEvent(loaded);
    } else if (kind == AdvertKind::INTERSTITIAL) {
      PRPInterstitials::ReadyEvent(loaded);
    } else if (loaded) {
      PRPBanners::OnBannersReadyEvent();
    }
  }

  void OnRewardedClosed(bool shouldReward) override {
    // The pause ends before the callback runs. The callback may show another video, whose own
    // pause would be erased if this came second.
    PauseGameMusic(AdvertKind::REWARDED_ADS, false);
    video.Answer(shouldReward);
  }

  void OnInterstitialClosed(std::optional<PRPILRDData> impression) override {
    PauseGameMusic(AdvertKind::INTERSTITIAL, false);
    interstitial.Answer(std::move(impression));
  }

  void PauseGameMusic(AdvertKind kind, bool pause) {
    Log::Info("PRPSoundMgr::PauseGameMusic: current music pause dictionary entry :: {}, {}", EnumName(kind), pause);
    if (pause) {
      m_PausingMusic.insert(kind);
    } else {
      m_PausingMusic.erase(kind);
    }
    // Each advert that opens sends a pause, but the music resumes only when no kind is left in the
    // set. If a video and an interstitial overlap, closing the first changes nothing and closing
    // the second resumes.
    if (pause || m_PausingMusic.empty()) PRPCore::PauseGameMusicEvent(pause);
  }

  std::set<AdvertKind> m_PausingMusic;
};

// Show must leave its callback in the same object that Setup registered, since that is where the
// answer arrives.
Receiver& TheReceiver() { return Immortal<Receiver>(); }

PublisherServices& Banners() { return ServiceFor(&IncludedServices::banners); }
PublisherServices& Interstitials() { return ServiceFor(&IncludedServices::interstitials); }
PublisherServices& Videos() { return ServiceFor(&IncludedServices::rvs); }
PublisherServices& Privacy() { return ServiceFor(&IncludedServices::privacySettings); }

}  // namespace

void PRPCore::Setup() {
  static bool done = false;
  // The flag is set by the first call, so later ones only warn and do not start billing again.
  if (std::exchange(done, true)) return Log::Warning("PRPCore::Setup:: was called already in this lifecycle.");
  Log::Info("PRPCore::Setup");
  // Setup takes the services directly, since the flags stand for single features and not for the
  // whole.
  PublisherServices::Get().Setup(TheReceiver());
  Billing::Get().Initialize();
}

bool PRPCore::IsConnectedToTheInternet() { return PublisherServices::Get().IsConnectedToTheInternet(); }

bool PRPBanners::Show() {
  Log::Info("PRPBanners::Show:");
  return Banners().ShowAdvert(AdvertKind::BANNERS, "");
}

bool PRPBanners::Hide() {
  Log::Info("PRPBanners::Hide:");
  return Banners().HideBanner();
}

int PRPBanners::GetAdHeight() {
  Log::Info("PRPBanners::GetAdHeight:");
  return Banners().GetBannerHeight();
}

bool PRPInterstitials::IsReady() {
  Log::Info("PRPInterstitials::IsReady:");
  return Interstitials().IsAdvertReady(AdvertKind::INTERSTITIAL);
}

bool PRPInterstitials::ShowWithILRD(const std::string& location,
                                    std::function<void(std::optional<PRPILRDData>)> callback) {
  Log::Info("PRPInterstitials::ShowWithILRD:location={}", location);
  return TheReceiver().interstitial.Show(Interstitials(), AdvertKind::INTERSTITIAL, location, std::move(callback));
}

bool PRPRewardedAds::IsReady() { return Videos().IsAdvertReady(AdvertKind::REWARDED_ADS); }

bool PRPRewardedAds::Show(const std::string& location, std::function<void(bool)> callback) {
  Log::Info("PRPRewardedAds::Show:location={}", location);
  return TheReceiver().video.Show(Videos(), AdvertKind::REWARDED_ADS, location, std::move(callback));
}

bool PRPPrivacySettings::ShouldShowPrivacySettings() {
  Log::Info("PRPPrivacySettings::ShouldShowPrivacySettings:");
  return Privacy().ShouldShowPrivacySettings();
}

void PRPPrivacySettings::ShowPrivacySettings(Callback onClosed) {
  Log::Info("PRPPrivacySettings::ShowPrivacySettings:");
  Privacy().ShowPrivacySettings(std::move(onClosed));
}

void PRPRateUs::Popup() {
  Log::Info("PRPRateUs::Popup:");
  PublisherServices& service = ServiceFor(&IncludedServices::rateUs);
  // The connection is checked first, and this refusal goes to analytics with its reason. A refusal
  // by AllowsPopup is only logged.
  if (!PRPCore::IsConnectedToTheInternet()) {
    PRPAnalytics::LogEvent("rateUsPopup", {{"shown", false}, {"reason", "noInternet"}});
    Log::Info("PRPRateUs::ShouldSuggestRateUs: not connected to the internet. will not show.");
  } else if (!service.AllowsPopup("RateUs")) {
    Log::Info("PRPRateUs::ShouldSuggestRateUs: PopupMgr return false. will not show.");
  } else {
    // Sent before the request is made, so it records that the review was asked for and not what
    // the player did.
    PRPAnalytics::LogEvent("rateUsPopup", {{"shown", true}});
    service.RequestReview();
  }
}

}  // namespace velmora::inline Pelorin::inline PRPlugins
