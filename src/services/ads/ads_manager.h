#pragma once

#include "core/singleton.h"

namespace velmora {

/// The placements that are offered only while videos earn enough. Configured by member name.
enum class eCPMEvent { RVx4Reward, SweetCinema, TimedDoubleRewards, ClaimRewardx2, LowECPM };

/// The game's one way to rewarded videos and interstitials.
class AdsManager : public Singleton<AdsManager> {
 public:
  /// Calls `result` exactly once, with whether the reward was earned. When the cap is reached or no video is ready it
  /// tells the player so, and answers false at once.
  static void ShowRewardAds(const std::string& location, std::function<void(bool)> result);
  /// Continues exactly once: after the advert, and after the no-ads offer if one follows. The caller checks the level
  /// and that the player has not paid to remove adverts.
  static void ShowInterstitial(const std::string& location, Callback onContinueAction = {});
  static bool IsHighECPM(eCPMEvent event);
  static int GetAdHeight();

  /// What the last video earned, which is what the next is expected to.
  static inline double nextRVeCPM = 0;

  bool bannerReady = false;
  bool interReady = false;
  bool rewardReady = false;

 private:
  void OnAwake() override;
  void OnPause() override;
};

}  // namespace velmora
