#pragma once

#include "engine/base/fields.h"

namespace velmora {

// The vocabulary of the analytics events. All are sent by member name.
enum class Action_Booster { use, gain };
enum class StepType { optional, mandatory };
enum class SpinSource { free, RV, coins, IAP };
enum class EnterSource { button, popup };
enum class LeaderboardCategory { global, league };
enum class LeaderboardStatus { active, finished };
enum class LeagueRank { BRONZE, SILVER, GOLD, EMERALD, RUBY };
enum class ActionType { requiredClick, auto_ };  // `auto_` is sent as "auto".

// Picks one of a level's booster counters.
enum class BoosterTypeForAnalytics {
  moreTiles,
  reOrder,
  undo,
  addSlot_coin,
  addSlot_rv,
  magicWand,
  addSlot_revive_coin,
  addSlot_revive_rv,
};

// How many times in a row one level has been started.
struct TrackingAttemp {
  int level = 0;
  int attempt = 1;

  STORED_FIELDS(level, attempt)
};

}  // namespace velmora
