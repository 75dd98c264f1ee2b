/*
 * Serves the publisher's interface on the desktop: remote values and advert behaviour come from
 * Settings, events go to a file, and SystemDialog and PlaceholderAdverts draw what the player
 * sees. Setup stores the listener that later messages go to, and until then IsAdvertReady is
 * false, so no advert can start. A video or an interstitial passes through ShowAdvert, Play and
 * Finish, with m_Playing set from the first to the last. PublisherServices::Get hands out this
 * implementation unless Replace has installed another.
 */
#include "engine/base/immortal.h"
#include "engine/base/json_binding.h"
#include "engine/host/clock.h"
#include "engine/host/prefs.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/placeholder_adverts.h"
#include "platform/desktop/system_dialog.h"
#include "platform/publisher_services.h"
#include "platform/settings.h"

namespace velmora {
namespace {

// Only the key's presence counts, not its value: RequestReview writes it and AllowsPopup looks for
// it.
constexpr char kReviewAskedKey[] = "PLATFORM_REVIEW_ASKED";

/// Answers from the settings, and keeps the events in a file.
class DesktopPublisher final : public PublisherServices {
 public:
  void Setup(PublisherListener& listener) override {
    m_Listener = &listener;
    App().StartTask(CoFetchRemoteValues());
    // Posted rather than called here, so that the listener is not called back from inside its own
    // call to Setup.
    Frame::Post([this] {
      for (const AdvertKind kind : EnumValues<AdvertKind>()) m_Listener->OnAdvertLoaded(kind, IsAdvertReady(kind));
    });
  }

  bool IsConnectedToTheInternet() const override { return Settings::Get().online; }

  std::string GetStringValue(std::string_view key) const override {
    const auto& remote = Settings::Get().remote;
    const auto found = remote.find(std::string(key));
    // Until CoFetchRemoteValues sets the flag, a key that is in the settings reads as empty, just
    // like an unknown one.
    return m_HasRemoteValues && found != remote.end() ? found->second : "";
  }

  bool IsPremiumMode() const override { return true; }

  void SetUserProperties(const EventParams& properties) override {
    for (const auto& [key, value] : properties) m_UserProperties.Set(key, value);
  }

  void LogEvent(const std::string& name, const EventParams& params) override {
    Json all = Json::Object(params);
    for (const auto& [key, value] : m_Extras) {
      // The event's own parameter wins over an extra of the same name: with an extra level of 3
      // and an event level of 5, 5 is written.
      if (!all.Find(key)) all.Set(key, value);
    }
    Append("analytics", name, std::move(all));
  }

  void LogAttribution(const std::string& name, const EventParams& params) override {
    Append("attribution", name, Json::Object(params));
  }

  void AddExtra(const std::string& key, const Json& value) override { m_Extras[key] = value; }
  void RemoveExtra(const std::string& key) override { m_Extras.erase(key); }

  bool IsAdvertReady(AdvertKind /*kind*/) const override { return m_Listener && Settings::Get().advertsReady; }

  bool ShowAdvert(AdvertKind kind, const std::string& /*location*/) override {
    if (!IsAdvertReady(kind)) return false;
    if (kind == AdvertKind::BANNERS) {
      // A repeated request keeps the banner that is already up. This branch leaves m_Playing
      // alone, so a banner can come up while a video runs.
      if (!m_Banner) m_Banner = PlaceholderAdverts::MakeBanner();
      return true;
    }
    // The exchange tests and claims in one step: the first call reads false and goes on, and a
    // second one before Finish reads true and is refused.
    if (std::exchange(m_Playing, true)) return false;
    // The caller gets its true before OnAdvertShown is sent, even when the outcome is settled
    // without a window.
    Frame::Post([this, kind] { Play(kind); });
    return true;
  }

  bool HideBanner() override {
    // Emptying the handle lets the next ShowAdvert build a new banner. With no banner up this does
    // nothing and still answers true.
    if (m_Banner) std::exchange(m_Banner, {})->Destroy();
    return true;
  }

  int GetBannerHeight() const override {
    // Converts canvas units to screen pixels and drops the fraction: 100 units at 1.5 pixels per
    // unit give 150.
    return static_cast<int>(PlaceholderAdverts::kBannerHeight * Canvas::PixelsPerUnit());
  }

  // With a site, its pages take the dialog's place.
  bool ShouldShowPrivacySettings() const override { return Settings::Get().siteUrl.empty(); }

  void ShowPrivacySettings(Callback onClosed) override {
    SystemDialog::Ask("Privacy", "TITLE_PRIVACY_DIALOG", "icons/lock", "MESSAGE_PRIVACY_DIALOG", LocalizedKey::OK,
                      [onClosed = std::move(onClosed)](bool) {
                        if (onClosed) onClosed();
                      });
  }

  /// There is no store to review the game in, so asking once is enough.
  bool AllowsPopup(std::string_view /*name*/) const override { return !Prefs::HasKey(kReviewAskedKey); }

  void RequestReview() override {
    // Saved before the dialog opens, so the request counts even if the game is quit while the
    // dialog is up.
    Prefs::SetInt(kReviewAskedKey, 1);
    Prefs::Save();
    SystemDialog::Ask("RateUs", "TITLE_RATE_US_DIALOG", "icons/star", "MESSAGE_RATE_US_DIALOG", LocalizedKey::OK,
                      [](bool) {});
  }

 private:
  Routine CoFetchRemoteValues() {
    const float delay = Settings::Get().remoteDelay;
    // A negative delay ends the routine before either message, and the remote values stay hidden.
    if (delay < 0) co_return;
    co_await RealSeconds(delay);
    // Set before the listener is told, so that a GetStringValue made from inside
    // OnRemoteConfigReady already finds the values.
    m_HasRemoteValues = true;
    m_Listener->OnRemoteConfigReady(ToJsonText(Settings::Get().remote));
    m_Listener->OnRemoteFetchCompleted(true);
  }

  void Append(std::string_view target, const std::string& name, Json params) const {
    // The user properties are written as they stand at this moment; a later SetUserProperties
    // changes only the lines that follow.
    AnalyticsFile::Append(Json::Object({{"time", Clock::Now().ToIso()},
                                        {"target", target},
                                        {"name", name},
                                        {"params", std::move(params)},
                                        {"userProperties", m_UserProperties}}));
  }

  void Play(AdvertKind kind) {
    m_Listener->OnAdvertShown(kind);
    const AdvertOutcome outcome = Settings::Get().advertOutcome;
    // Any outcome but Ask closes the advert at once with no window: Reward finishes it as watched,
    // Skip as not watched. Finish uses that flag only for a rewarded video.
    if (outcome != AdvertOutcome::Ask) {
      Finish(kind, outcome == AdvertOutcome::Reward);
    } else if (kind == AdvertKind::REWARDED_ADS) {
      PlaceholderAdverts::ShowVideo([this, kind](bool watched) { Finish(kind, watched); });
    } else {
      PlaceholderAdverts::ShowInterstitial([this, kind] { Finish(kind, true); });
    }
  }

  void Finish(AdvertKind kind, bool watched) {
    // Cleared before the listener hears of the closing, so that it can start the next advert from
    // within that message.
    m_Playing = false;
    const double revenue = Settings::Get().advertRevenue;
    if (kind == AdvertKind::REWARDED_ADS) {
      // The revenue message comes before the closing one, whatever the value of watched.
      m_Listener->OnRewardedRevenue(revenue);
      m_Listener->OnRewardedClosed(watched);
    } else {
      m_Listener->OnInterstitialClosed(PRPILRDData{.revenue = revenue, .currency = "USD", .network = "placeholder"});
    }
    // Readiness is read from the settings again, so a change made during the run reaches the
    // listener here.
    m_Listener->OnAdvertLoaded(kind, IsAdvertReady(kind));
  }

  PublisherListener* m_Listener = nullptr;
  bool m_HasRemoteValues = false;
  bool m_Playing = false;
  Handle<Node> m_Banner;
  Json m_UserProperties = Json::Object();
  std::map<std::string, Json> m_Extras;
};

// Returned by reference, so that Get can read the slot and Replace can fill it. It is null until
// Replace is called.
std::unique_ptr<PublisherServices>& Replacement() { return Immortal<std::unique_ptr<PublisherServices>>(); }

}  // namespace

PublisherServices& PublisherServices::Get() { return Replacement() ? *Replacement() : Immortal<DesktopPublisher>(); }

// Destroys the previous replacement, so a reference that Get gave out to it must not be used
// afterwards. Passing null brings the desktop's own implementation back.
void PublisherServices::Replace(std::unique_ptr<PublisherServices> services) { Replacement() = std::move(services); }

}  // namespace velmora
