/*
 * Deals out eased plays of one level, either as another level file or as the same level with a
 * listed seed. Choose draws from the current mode's list and may move to the other when it runs
 * out, while CountLoss moves after a set number of losses. Both obey the `switched` flag, so the
 * mode changes once at most.
 */
#include "levels/current_easing_level_info.h"

#include "engine/base/enum_names.h"
#include "engine/base/strings.h"
#include "levels/level_files.h"

namespace velmora {
namespace {

constexpr int kNoEasySeed = -999;
constexpr int kSeedCount = 100;

std::vector<std::string> NamesIn(const std::vector<std::string>& cells) {
  std::vector<std::string> names;
  for (const std::string& cell : cells) {
    if (!cell.empty()) names.emplace_back(Trim(cell));
  }
  return names;
}

std::vector<int> SeedsIn(const std::vector<std::string>& cells) {
  std::vector<int> seeds;
  for (const std::string& cell : cells) {
    if (const std::optional<int> seed = ParseNumber<int>(cell)) seeds.push_back(*seed);
  }
  return seeds;
}

}  // namespace

int AnySeed() { return Random::Range(0, kSeedCount); }

CurrentEasingLevelInfo::CurrentEasingLevelInfo(const EasingLevelDatabase& row, EaseMechMode mode)
    : levelName(row.id),
      DDA_CurrentEasingMech(mode),
      easyLvIdsNoRepeatingRandom(NamesIn(row.easyLevelNames)),
      normalSeedNoRepeatingRandom(SeedsIn(row.normalSeeds)),
      easySeedNoRepeatingRandom(SeedsIn(row.easySeeds)),
      m_ListsEasySeeds(!NamesIn(row.easySeeds).empty()),
      m_IsUnavailable(!m_ListsEasySeeds && !easyLvIdsNoRepeatingRandom.IsAvailable()) {}

int CurrentEasingLevelInfo::GetNormalSeed() {
  const std::optional<int> seed = normalSeedNoRepeatingRandom.GetNext(true);
  return seed ? *seed : AnySeed();
}

EaseData CurrentEasingLevelInfo::GetEasingLevel(int switchAmount) {
  // Running out may change the mode when the amount is -1, or while a positive amount has not been
  // reached. With 3 that holds for counts 0 to 2; with 0 it never does.
  return Choose(switchAmount == -1 || (switchAmount > 0 && attempsCount != switchAmount));
}

void CurrentEasingLevelInfo::CountLoss(int switchAmount) {
  // With 3, the third loss flips the mode and later ones stop here. Amounts of 0 and -1 stop here
  // from the start.
  if (attempsCount >= switchAmount) return;
  if (++attempsCount < switchAmount || switched) return;
  switched = true;
  DDA_CurrentEasingMech = DDA_CurrentEasingMech == EaseMechMode::hand ? EaseMechMode::seed : EaseMechMode::hand;
  Log::Info("QA Test switch easeMechMode(after): {}", EnumName(DDA_CurrentEasingMech));
}

EaseData CurrentEasingLevelInfo::Choose(bool autoSwitch) {
  const bool easeModeHandIsAvailable = easyLvIdsNoRepeatingRandom.IsAvailable();
  const bool easeModeSeedIsAvailable = easySeedNoRepeatingRandom.IsAvailable();
  if (!easeModeHandIsAvailable && !easeModeSeedIsAvailable) return Answer(levelName, GetNormalSeed(), false);

  // While the mode may still change by itself, running out is what changes it.
  const bool isLoop = switched || !autoSwitch;
  if (DDA_CurrentEasingMech == EaseMechMode::hand) {
    if (const std::optional<std::string> name = easyLvIdsNoRepeatingRandom.GetNext(isLoop)) {
      if (Tools::IsLevelExist(*name)) return Answer(*name, EasingMechanism::GetEasySeedFollowLevel(*name));
      // Removed before the retry, so each further call has a shorter list and the recursion ends.
      easyLvIdsNoRepeatingRandom.RemoveElement(*name);
      Log::Warning("Level {} isn't exist", *name);
      return Choose(true);
    }
    if (switched) return Answer(levelName, kNoEasySeed);
    if (easeModeSeedIsAvailable) DDA_CurrentEasingMech = EaseMechMode::seed;
  } else if (DDA_CurrentEasingMech == EaseMechMode::seed) {
    if (const std::optional<int> seed = easySeedNoRepeatingRandom.GetNext(isLoop)) return Answer(levelName, *seed);
    if (switched) return Answer(levelName, m_ListsEasySeeds ? 0 : kNoEasySeed);
    if (easeModeHandIsAvailable) DDA_CurrentEasingMech = EaseMechMode::hand;
  } else {
    return Answer(levelName, kNoEasySeed);
  }
  // Set even if the other list is empty and the mode stays as it was: the next pass then loops
  // through the current list.
  switched = true;
  return Choose(false);
}

EaseData CurrentEasingLevelInfo::Answer(std::string name, int seed, bool easeOn) const {
  return {.levelName = std::move(name), .seed = seed, .easeMechMode = DDA_CurrentEasingMech, .easeOn = easeOn};
}

}  // namespace velmora
