#pragma once

#include <memory>
#include <optional>

#include "core/prelude.h"
#include "engine/base/json.h"

namespace velmora {

/// An event's parameters, in the order in which they are sent.
using EventParams = std::vector<JsonMember>;

enum class AdvertKind { INTERSTITIAL, REWARDED_ADS, BANNERS };

/// What one interstitial earned.
struct PRPILRDData {
  double revenue = 0;
  std::string currency;
  std::string precision;
  std::string responseId;
  std::string network;
  std::string adUnitID;
};

/// The messages that the publisher's services send back, always on the main thread.
class PublisherListener {
 public:
  virtual void OnRemoteConfigReady(const std::string& configuration) = 0;
  virtual void OnRemoteFetchCompleted(bool success) = 0;
  virtual void OnAdvertLoaded(AdvertKind kind, bool loaded) = 0;
  virtual void OnAdvertShown(AdvertKind kind) = 0;
  virtual void OnRewardedRevenue(double revenue) = 0;
  virtual void OnRewardedClosed(bool shouldReward) = 0;
  virtual void OnInterstitialClosed(std::optional<PRPILRDData> impression) = 0;

 protected:
  ~PublisherListener() = default;
};

/// What the publisher supplies on a device: remote values, analytics, adverts and two dialogs. The game calls it
/// through services/publisher. As it stands, this class is the implementation that does nothing.
class PublisherServices {
 public:
  /// This platform's own, unless Replace has been called.
  static PublisherServices& Get();
  static void Replace(std::unique_ptr<PublisherServices> services);

  virtual ~PublisherServices() = default;

  virtual void Setup(PublisherListener& /*listener*/) {}
  virtual bool IsConnectedToTheInternet() const { return false; }
  virtual std::string GetStringValue(std::string_view /*key*/) const { return ""; }

  virtual bool IsPremiumMode() const { return false; }
  virtual void SetUserProperties(const EventParams& /*properties*/) {}
  virtual void LogEvent(const std::string& /*name*/, const EventParams& /*params*/) {}
  virtual void LogAttribution(const std::string& /*name*/, const EventParams& /*params*/) {}
  /// An extra parameter goes with every event until it is removed.
  virtual void AddExtra(const std::string& /*key*/, const Json& /*value*/) {}
  virtual void RemoveExtra(const std::string& /*key*/) {}

  virtual bool IsAdvertReady(AdvertKind /*kind*/) const { return false; }
  /// After true, a video or an interstitial sends its shown and closed messages.
  virtual bool ShowAdvert(AdvertKind /*kind*/, const std::string& /*location*/) { return false; }
  virtual bool HideBanner() { return false; }
  virtual int GetBannerHeight() const { return 0; }

  virtual bool ShouldShowPrivacySettings() const { return false; }
  virtual void ShowPrivacySettings(Callback /*onClosed*/) {}
  /// Whether the publisher lets this popup of its own show now.
  virtual bool AllowsPopup(std::string_view /*name*/) const { return false; }
  virtual void RequestReview() {}
};

}  // namespace velmora
