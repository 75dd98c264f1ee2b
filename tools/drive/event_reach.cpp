#include "drive/event_reach.h"

#include <utility>

#include "config/const.h"

namespace velmora {
namespace {

constexpr int kOutOfReach = 100000;

}  // namespace

void KeepEventsOutOfReach(const std::set<InGameEventType>& reached) {
  using enum InGameEventType;
  const std::pair<InGameEventType, int*> unlockLevels[] = {
      {CollectXToken, &Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT},
      {CollectionEvent, &Const::LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT},
      {SeasonPass, &Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS},
      {WinStreak, &Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK},
      {StrawberryJuice, &Const::LEVEL_UNLOCK_STRAWBERRY_JUICE},
      {Racing, &Const::LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT},
      {BaristaCup, &Const::LEVEL_UNLOCK_BARISTA_CUP},
      {BattleRoyale, &Const::LEVEL_UNLOCK_BATTLEROYALE},
      {BombBridge, &Const::LEVEL_UNLOCK_BOMBBRIDGE},
      {DailyChallenge, &Const::LEVEL_UNLOCK_DAILY_CHALLENGE},
      {DailyLogin, &Const::LEVEL_UNLOCK_DAILY_LOGIN},
      {DailyReward, &Const::LEVEL_UNLOCK_DAILY_REWARD},
      {CoffeeMission, &Const::LEVEL_UNLOCK_COFFEE_MISSION},
      {DiggingEvent, &Const::LEVEL_UNLOCK_DIGGING_EVENT},
      {CollectionCard, &Const::LEVEL_UNLOCK_COLLECTION_CARD},
      {WeeklyQuest, &Const::LEVEL_UNLOCK_WEEKLY_QUEST},
  };
  for (const auto& [kind, unlockLevel] : unlockLevels) {
    if (!reached.contains(kind)) *unlockLevel = kOutOfReach;
  }
}

}  // namespace velmora
