#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"

namespace velmora {

/// `hand` plays an easier file in the level's place, `seed` plays the level with an easier cup order.
enum class EaseMechMode { none, hand, seed };
enum class TriggerType { none, attempts, inactivity, purchase };

/// A level's row of the data set "levelsDatabase".
struct EasingLevelDatabase {
  std::string id;
  std::vector<std::string> easyLevelNames;
  std::vector<std::string> normalSeeds;
  std::vector<std::string> easySeeds;
};

/// The rules of the table "easing_mechanism".
struct EasingDataConfig {
  /// The mode that each level starts in; with `none` the loader does not ask for easing.
  EaseMechMode DDA_DefaultEasingMech = EaseMechMode::none;
  /// The losses of one level after which its mode flips; -1 flips it when the mode has run out instead.
  int DDA_EasingMechSwitchAmount = -1;
  /// The trays that a play must move to count as an attempt.
  int AmountOfMoveDone = 1;
  /// The hours of absence that grant easy levels, and how many.
  int TimeAway = 120;
  int AmountOfEasyLevel = 1;
  /// The chance in percent that a retry is eased, by attempt; later attempts always are.
  std::vector<int> SolvableRateByRetry;
  /// The easy levels that a purchase grants, by product id; "default" serves the rest.
  std::map<std::string, int> DictIAPEasing;
};

/// What to play for one load of a level.
struct EaseData {
  std::string levelName;
  int seed = 0;
  EaseMechMode easeMechMode = EaseMechMode::none;
  TriggerType triggerType = TriggerType::none;
  bool easeOn = false;
};

/// Softens a level for a player who keeps failing it, has been away, or has just bought something. Only the count of
/// attempts is saved; the rest lasts for the run.
namespace EasingMechanism {

/// Called on every refresh of the configuration.
void Initialize(const std::vector<EasingLevelDatabase>& levelsDatabase, EasingDataConfig config,
                DateTime userLastPlayTime);
const EasingDataConfig& EasingConfigData();
/// The easy levels granted by an absence or a purchase and not yet won.
int EasingLevelsAmount();

/// `onComplete` is the level's win, which ends the easing.
EaseData TryGetEaseData(const std::string& levelName, Signal<>& onComplete);
/// Whether the attempts so far earn easing. Once they have, they do until another level is played.
bool CanGetEaseLevel();
/// The level's normal seeds in turn, or a random one of 0 to 99 when it has none.
int GetNormalSeed(const std::string& levelName);
/// Any of the level's easy seeds, or a random one of 0 to 99 when it has none.
int GetEasySeedFollowLevel(const std::string& levelName);

void OnPlayLevel(int levelId);
void OnInteractPack(int interactedPackCount);
void OnGameFailed();
void OnPurchasesSuccess(const std::string& itemID);

}  // namespace EasingMechanism
}  // namespace velmora
