// What the remote schedule "setup_events" does to the events.

#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/race/race_data.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/base/json_binding.h"
#include "engine/host/clock.h"
#include "liveops/event_list_data.h"
#include "liveops/event_manager.h"
#include "liveops/weekly_events.h"

namespace velmora {
namespace {

using enum InGameEventType;

/// Whether the kind runs for this player whatever the schedule says.
bool IsBeyondSwitchingOff(InGameEventType kind, const UserData& user) {
  // Both bounds are exclusive, and the clock is read once, when the lambda is made.
  const auto isInside = [now = Clock::Now()](EventWindow joined) { return joined.start < now && now < joined.end; };
  switch (kind) {
    case CollectXToken:
    case ThematicOffer:
    case WinStreak:
    case JoyBundle:
    // The result of FindWeeklyEvent is dereferenced unchecked, so each kind in this group must
    // have a weekly entry.
    case CoffeeMission: return isInside(FindWeeklyEvent(kind)->Joined(user));
    case CollectionEvent:
      return isInside({user.last_joined_collection_event_startedtime, user.last_joined_collection_event_endedtime});
    case SeasonPass: return user.season_pass_first_appear;
    case BombBridge: return user.in_bomb_time;
    case Racing: return user.inRacingTime;
    case BattleRoyale: return user.in_battle_royale;
    case DailyChallenge: return user.daily_challenge_monthly_number == Clock::Today().Month();
    case DailyReward: return IsDateSet(user.last_time_open_daily_reward);
    case ThemeChanging:
    case Other:
    case DealEvent:
    case WeeklyQuest:
    case League:
    case MetaBuild:
    // For the kinds in this group, isActive set to false in the schedule has no effect.
    case BaristaCup: return true;
    default: return false;
  }
}

// Routes a scheduled unlock level to where its kind keeps it. The four competitions update their
// own data, move protects players who have already joined, and set takes a positive level in
// either direction. A kind with neither a case nor a weekly entry is ignored.
void UpdateUnlockedLevelFromJson(InGameEventType kind, int level, const UserData& user) {
  const auto move = [level](int& unlockLevel, DateTime lastJoined) {
    if (EventManager::CheckCanUpdateUnlockedLevel(level, unlockLevel, lastJoined)) unlockLevel = level;
  };
  const auto set = [level](int& unlockLevel, bool allowed = true) {
    if (allowed && level > 0) unlockLevel = level;
  };
  using namespace Const;
  SOManager& data = *SOManager::instance;
  switch (kind) {
    case BombBridge: return data.m_BombBridgeData->UpdateUnlockedLevelFromJson(level);
    case BattleRoyale: return data.m_BattleRoyaleData->UpdateUnlockedLevelFromJson(level);
    case Racing: return data.m_RacingData->UpdateUnlockedLevelFromJson(level);
    case BaristaCup: return data.m_BaristaCupData->UpdateUnlockedLevelFromJson(level);
    case CollectionEvent:
      return move(LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT, user.last_joined_collection_event_endedtime);
    case SeasonPass: return move(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, user.last_joined_season_pass_event_endedtime);
    case DailyChallenge: return move(LEVEL_UNLOCK_DAILY_CHALLENGE, user.daily_challenge_started_time);
    case DailyLogin: return move(LEVEL_UNLOCK_DAILY_LOGIN, user.lastReceiveDay);
    case DailyReward: return move(LEVEL_UNLOCK_DAILY_REWARD, user.last_time_open_daily_reward);
    case CollectionCard: return move(LEVEL_UNLOCK_COLLECTION_CARD, user.collection_card_last_ended_time);
    case LuckyWheel: return set(LEVEL_UNLOCK_LUCKY_WHEEL);
    // League takes a new level only until the tutorial is completed.
    case League: return set(LEVEL_UNLOCK_LEAGUE, !user.tutorial_completed);
    case StarterPack: return set(SHOW_STARTER_PACK);
    case GlobalLeague: return set(LEVEL_UNLOCK_GLOBAL);
    case ShowRateUs: return set(LEVEL_SHOW_RATE_US);
    case ECPM: return set(LEVEL_CHECK_ECPM);
    case ShowNoAds: return set(SHOW_NO_ADS);
    case MetaBuild:
      // The level changes only while the player has built nothing and holds no tokens, so building
      // that has begun is not locked again.
      return set(LEVEL_UNLOCK_BUILD, user.current_map == 0 && user.current_map_item == 0 &&
                                         user.current_map_item_progress == 0 && user.token == 0);
    default:
      if (const WeeklyEvent* weekly = FindWeeklyEvent(kind)) move(weekly->unlockLevel, weekly->Joined(user).end);
  }
}

}  // namespace

// An event is active unless its record says otherwise: no record, or a record without isActive,
// both count as active. Where a kind is listed twice, the first record decides here, although
// UpdateFromJson applies both in order.
bool EventManager::CheckActiveEvent(InGameEventType kind) const {
  const auto record = std::ranges::find(m_EventRvList, std::optional(kind), &EventRV::Kind);
  return record == m_EventRvList.end() || record->isActive.value_or(true) || IsBeyondSwitchingOff(kind, *User::data);
}

void EventManager::UpdateFromJson(std::string_view json) {
  // The new list replaces the old one whole. A parse without a value leaves it empty, which makes
  // each event active again in CheckActiveEvent.
  m_EventRvList = ParseJson<std::optional<std::vector<EventRV>>>(json).value_or(std::vector<EventRV>());
  for (const EventRV& record : m_EventRvList) ApplySetupRecord(record);
}

void EventManager::ApplySetupRecord(const EventRV& record) {
  const auto kind = record.Kind();
  if (!kind) return;
  // Only weekly kinds take their times from the record; other kinds take just the unlock level.
  if (FindWeeklyEvent(*kind)) SOManager::instance->m_EventListData->eventTime[*kind].UpdateTimeEventFromJson(record);
  // A record without a level passes 0, which set ignores and which CheckCanUpdateUnlockedLevel
  // refuses while the current level is 0 or more.
  UpdateUnlockedLevelFromJson(*kind, record.unlockedLevel.value_or(0), *User::data);
}

bool EventManager::CheckCanUpdateUnlockedLevel(int newLevelUnlocked, int currentLevelUnlocked,
                                               DateTime eventEndedTime) {
  // Raising a level could shut out someone who already takes part, so it needs an unset date;
  // lowering needs only a positive level. From 20, a move to 25 passes only without a date, a move
  // to 15 always passes, and 20 or 0 never does.
  if (newLevelUnlocked > currentLevelUnlocked) return !IsDateSet(eventEndedTime);
  return newLevelUnlocked > 0 && newLevelUnlocked < currentLevelUnlocked;
}

}  // namespace velmora
