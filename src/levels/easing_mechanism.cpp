/*
 * Decides whether the next load of a level is made easier, from granted easy levels or from the
 * attempts made so far. Initialize sets the rules; OnPlayLevel, OnInteractPack and OnGameFailed
 * then follow a play, and TryGetEaseData draws on what they have recorded. The state is shared by
 * the whole namespace and holds the easing progress of one level at a time. A win clears that
 * progress through the signal handed to TryGetEaseData.
 */
#include "levels/easing_mechanism.h"

#include "core/collection_extension.h"
#include "core/user.h"
#include "engine/base/json_binding.h"
#include "engine/base/strings.h"
#include "engine/host/clock.h"
#include "levels/current_easing_level_info.h"

namespace velmora::EasingMechanism {
namespace {

constexpr const char* kAnyProduct = "default";

/// The attempts at the level last played, kept as JSON text in the player's record.
struct EMTrackingAttemp {
  int level = 0;
  int attempt = 1;
  /// The attempts have earned easing.
  bool isOnEM = false;
  STORED_FIELDS(level, attempt, isOnEM)
};

EasingDataConfig easingData;
std::map<std::string, EasingLevelDatabase> dataBases;
std::optional<CurrentEasingLevelInfo> currentEasingLvInfo;
int easingLevelsAmount = 0;
TriggerType easeTriggerType = TriggerType::none;
/// This play has been counted as an attempt.
bool isSetTrackingAttemp = false;

EMTrackingAttemp Load() {
  const std::string text = User::data->EMTrackingAttemp.value_or("");
  if (text.empty()) return {};
  try {
    return ParseJson<EMTrackingAttemp>(text);
  } catch (const JsonError& error) {
    Log::Warning("The easing's attempt record is unreadable and starts afresh: {}", error.what());
    return {};
  }
}

// Loaded on first use, so User::data must be ready by then. Later changes to the stored text are
// not picked up during the run.
EMTrackingAttemp& TrackingAttemp() {
  static EMTrackingAttemp record = Load();
  return record;
}

void Save() {
  User::data->EMTrackingAttemp = ToJsonText(TrackingAttemp());
  User::Save();
}

// Asking about another level discards the current one's progress, and ends the life of any
// reference returned earlier. A level without a row gets one that holds just its name.
CurrentEasingLevelInfo& InfoOf(const std::string& levelName) {
  if (!currentEasingLvInfo || currentEasingLvInfo->LevelName() != levelName) {
    const auto row = dataBases.find(levelName);
    currentEasingLvInfo.emplace(row != dataBases.end() ? row->second : EasingLevelDatabase{.id = levelName},
                                easingData.DDA_DefaultEasingMech);
  }
  return *currentEasingLvInfo;
}

/// Grants do not add up: the largest wins.
void CollectEaseLevel(int number, TriggerType triggerType) {
  // With 3 in hand, a grant of 2 or 3 changes nothing, not even the trigger; a grant of 5 makes it
  // 5.
  if (number <= easingLevelsAmount) return;
  easingLevelsAmount = number;
  easeTriggerType = triggerType;
}

bool Chance(int percent) { return Random::Range(0, 100) < percent; }

/// A win ends the level's easing, and pays for it with a granted easy level if that was its cause.
void EndEasingOn(Signal<>& onComplete, bool usesGrant) {
  onComplete.Add(&App(), [usesGrant]() mutable {
    currentEasingLvInfo.reset();
    // The exchange clears the flag, so a signal that fires again does not make this handler pay
    // twice.
    if (std::exchange(usesGrant, false)) easingLevelsAmount = std::max(easingLevelsAmount - 1, 0);
  });
}

}  // namespace

void Initialize(const std::vector<EasingLevelDatabase>& levelsDatabase, EasingDataConfig config,
                DateTime userLastPlayTime) {
  easingData = std::move(config);
  // Added only if the configuration has no such entry, so that a purchase of an unlisted product
  // still finds a grant.
  easingData.DictIAPEasing.try_emplace(kAnyProduct, 1);
  dataBases.clear();
  for (const EasingLevelDatabase& row : levelsDatabase) dataBases.try_emplace(row.id, row);

  if (userLastPlayTime == DateTime::Epoch()) return;
  // Counts whole hours: with `TimeAway` 120, an absence of 119.9 hours is cut to 119 and grants
  // nothing.
  if (std::trunc((Clock::Now() - userLastPlayTime).TotalHours()) < easingData.TimeAway) return;
  CollectEaseLevel(easingData.AmountOfEasyLevel, TriggerType::inactivity);
  Log::Info("QA test: User reactivation: amountOfEasyLevel: {}", easingData.AmountOfEasyLevel);
}

const EasingDataConfig& EasingConfigData() { return easingData; }

int EasingLevelsAmount() { return easingLevelsAmount; }

EaseData TryGetEaseData(const std::string& levelName, Signal<>& onComplete) {
  CurrentEasingLevelInfo& info = InfoOf(levelName);
  const bool isGranted = easingLevelsAmount > 0;
  // The order of the tests matters: CanGetEaseLevel may draw a chance and save the outcome, so it
  // is asked only when easing is available and no grant covers it.
  if (info.EasingMechanismIsUnavailable() || (!isGranted && !CanGetEaseLevel())) {
    return {.levelName = levelName, .seed = info.GetNormalSeed()};
  }
  EaseData data = info.GetEasingLevel(easingData.DDA_EasingMechSwitchAmount);
  data.triggerType = isGranted ? easeTriggerType : TriggerType::attempts;
  EndEasingOn(onComplete, isGranted);
  return data;
}

bool CanGetEaseLevel() {
  EMTrackingAttemp& tracking = TrackingAttemp();
  Log::Info("QA test: tracking attemp: {}", tracking.attempt);
  if (tracking.isOnEM) return true;
  if (tracking.attempt < 1) return false;
  const std::vector<int>& rates = easingData.SolvableRateByRetry;
  // Attempt 1 uses the first rate. With rates {20, 50}, attempt 2 draws at 50 percent and attempt
  // 3 passes without a draw. A failed draw is not recorded, so the next call draws again.
  if (tracking.attempt <= std::ssize(rates) && !Chance(rates[tracking.attempt - 1])) return false;
  tracking.isOnEM = true;
  Save();
  return true;
}

int GetNormalSeed(const std::string& levelName) { return InfoOf(levelName).GetNormalSeed(); }

int GetEasySeedFollowLevel(const std::string& levelName) {
  const auto row = dataBases.find(levelName);
  if (row == dataBases.end()) return AnySeed();
  // Reads the row directly instead of through InfoOf, which leaves the current level's progress
  // untouched.
  const std::optional<int> seed = ParseNumber<int>(CollectionExtension::Randomvalue(row->second.easySeeds));
  return seed ? *seed : AnySeed();
}

void OnPlayLevel(int levelId) {
  isSetTrackingAttemp = false;
  // Replaying the same level keeps its attempts and any easing they have earned.
  if (TrackingAttemp().level == levelId) return;
  TrackingAttemp() = {.level = levelId, .attempt = 0};
  User::Save();
}

void OnInteractPack(int interactedPackCount) {
  // The flag limits a play to one attempt, however many trays move after the threshold is reached.
  if (isSetTrackingAttemp || interactedPackCount < easingData.AmountOfMoveDone) return;
  isSetTrackingAttemp = true;
  ++TrackingAttemp().attempt;
  Save();
}

void OnGameFailed() {
  if (TrackingAttemp().attempt > 0 && currentEasingLvInfo) {
    currentEasingLvInfo->CountLoss(easingData.DDA_EasingMechSwitchAmount);
  }
}

void OnPurchasesSuccess(const std::string& itemID) {
  const std::map<std::string, int>& grants = easingData.DictIAPEasing;
  // The default entry comes from Initialize; before that call the map is empty and a purchase
  // grants nothing.
  const auto grant = grants.find(grants.contains(itemID) ? itemID : kAnyProduct);
  if (grant != grants.end()) CollectEaseLevel(grant->second, TriggerType::purchase);
  Log::Info("QA test itemId: {}, easingLevelsAmount {}", itemID, easingLevelsAmount);
}

}  // namespace velmora::EasingMechanism
