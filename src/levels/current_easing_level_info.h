#pragma once

#include "levels/easing_mechanism.h"
#include "levels/non_repeating_random_picker.h"

namespace velmora {

/// The easing of one level across its retries: which easy files and seeds have been dealt, and the mode, which
/// changes at most once.
class CurrentEasingLevelInfo {
 public:
  CurrentEasingLevelInfo(const EasingLevelDatabase& row, EaseMechMode mode);

  const std::string& LevelName() const { return levelName; }
  /// The row names neither an easy file nor an easy seed.
  bool EasingMechanismIsUnavailable() const { return m_IsUnavailable; }
  int GetNormalSeed();
  /// The next eased play, all but its trigger.
  EaseData GetEasingLevel(int switchAmount);
  /// A loss, which flips the mode when it is number `switchAmount`.
  void CountLoss(int switchAmount);

 private:
  EaseData Choose(bool autoSwitch);
  EaseData Answer(std::string name, int seed, bool easeOn = true) const;

  std::string levelName;
  EaseMechMode DDA_CurrentEasingMech;
  bool switched = false;
  int attempsCount = 0;
  NonRepeatingRandomPicker<std::string> easyLvIdsNoRepeatingRandom;
  NonRepeatingRandomPicker<int> normalSeedNoRepeatingRandom;
  NonRepeatingRandomPicker<int> easySeedNoRepeatingRandom;
  bool m_ListsEasySeeds;
  bool m_IsUnavailable;
};

/// What a level without usable seeds is played with.
int AnySeed();

}  // namespace velmora
