#pragma once

#include "core/singleton.h"

namespace velmora {

class Heart;

/// Owns the player's lives: one comes back every ten minutes of wall-clock time, and for a while they can be unlimited.
/// The state is in the record, and every operation here saves it. A `source` is for the analytics.
class HeartManager : public Singleton<HeartManager> {
 public:
  /// Seconds for one life.
  static constexpr int HEART_TIME = 600;
  static constexpr int HEART_MAX = 5;
  static constexpr int HEART_GOLD_PASS_INCREASE = 3;

  /// The lives widgets list themselves here while they are enabled.
  static inline Handles<Heart> hearts;

  /// Higher while the player holds the gold pass of a running season.
  static int HeartMax();
  /// The player may start a level.
  static bool HasLife();

  // These three do nothing while lives are unlimited.
  static void AddHeart(const std::string& source) { AddHeart(1, source); }
  static void AddHeart(int heart, const std::string& source);
  static void LoseHeart(const std::string& source);
  /// The player has turned the refill notifications on, which fills the lives once, ever: the mark and the lives land
  /// in one save.
  static void RefillForNotifications();
  /// Buys `heart` lives for `coins`, from the screen `place`: the coins and the lives land in one save.
  static void BuyHearts(int heart, int coins, const std::string& place);

  /// Starts unlimited lives, or extends them, and saves.
  static void SetUnlimited(int seconds);
  /// The same without saving, for a grant that lands in its claim's one save.
  static void AddUnlimited(int seconds);
  static void SetNotUnlimited();

  /// Redraws the lives widgets.
  static void Refresh();

  bool Initialized() const { return m_Initialized; }

 private:
  static void AddHeart(int heart, int remainTime, const std::string& source);
  static void PlayLoseHeartEffect();

  void OnStart() override;
  void OnUpdate() override;
  void OnPause() override;
  void OnResume() override { foregroundTrigger = true; }
  void OnQuit() override { OnPause(); }
  void OnForeground();
  void OnASecondPassedOnForeground();

  bool m_Initialized = false;
  bool inForeground = false;
  bool foregroundTrigger = false;
};

}  // namespace velmora
