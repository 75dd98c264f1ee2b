/*
 * Gives an event, stored as months and days without a year, its actual dates, and its unlock
 * level. Both dates are worked out from today on each call, so nothing is cached and the answers
 * can change from one day to the next. WriteJson adds these computed values to the stored fields.
 */
#include "liveops/event_data.h"

#include <algorithm>

#include "config/const.h"
#include "engine/base/json_binding.h"

namespace velmora {
namespace {

/// A day that this year's month lacks (29 February) becomes the month's last.
DateTime DayIn(int year, int month, int day) {
  // The month is clamped first because DaysInMonth needs a real one. Day 31 of month 4 becomes 30
  // April, and day 0 becomes the 1st.
  month = std::clamp(month, 1, 12);
  return {year, month, std::clamp(day, 1, DateTime::DaysInMonth(year, month))};
}

}  // namespace

DateTime EventData::StartedTime() const {
  const DateTime today = Clock::Today();
  // An end month before the start month means the event crosses New Year. For 20 December to 5
  // January, on 3 January the start belongs to last year. On 10 January neither method shifts the
  // year, so the end comes before the start and today lies outside both; callers cannot assume
  // that start precedes end.
  const bool beganLastYear =
      endedMonth < startedMonth && std::pair(today.Month(), today.Day()) <= std::pair(endedMonth, endedDay);
  return DayIn(today.Year() - (beganLastYear ? 1 : 0), startedMonth, startedDay);
}

DateTime EventData::EndedTime() const {
  const DateTime today = Clock::Today();
  // The counterpart for the other side of New Year: in the same example, from 20 December on the
  // end falls in the next year.
  const bool endsNextYear =
      endedMonth < startedMonth && std::pair(today.Month(), today.Day()) >= std::pair(startedMonth, startedDay);
  return DayIn(today.Year() + (endsNextYear ? 1 : 0), endedMonth, endedDay);
}

int EventData::LevelUnlock() const {
  // Some of these levels can be changed by the remote schedule, so they are read at each call. A
  // kind without a case gets 0.
  switch (inGameEventType) {
    using enum InGameEventType;
    case CollectXToken: return Const::LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT;
    case CollectionEvent: return Const::LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT;
    case ThematicOffer: return Const::LEVEL_UNLOCK_THEMATIC_OFFER;
    case SeasonPass: return Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS;
    case WinStreak: return Const::LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK;
    case DealEvent: return Const::LEVEL_UNLOCK_DEAL_EVENT;
    case JoyBundle: return Const::LEVEL_UNLOCK_JOY_BUNDLE;
    case BombBridge: return Const::LEVEL_UNLOCK_BOMBBRIDGE;
    case Racing: return Const::LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT;
    case BattleRoyale: return Const::LEVEL_UNLOCK_BATTLEROYALE;
    case LuckyWheel: return Const::LEVEL_UNLOCK_LUCKY_WHEEL;
    case DailyChallenge: return Const::LEVEL_UNLOCK_DAILY_CHALLENGE;
    case League: return Const::LEVEL_UNLOCK_LEAGUE;
    case StrawberryJuice: return Const::LEVEL_UNLOCK_STRAWBERRY_JUICE;
    case CollectionCard: return Const::LEVEL_UNLOCK_COLLECTION_CARD;
    case DiggingEvent: return Const::LEVEL_UNLOCK_DIGGING_EVENT;
    default: return 0;
  }
}

Json WriteJson(const EventData& event) {
  Json json = FieldsToJson(event);
  json.Set("LevelUnlock", event.LevelUnlock());
  json.Set("StartedTime", event.StartedTime().ToIso());
  json.Set("EndedTime", event.EndedTime().ToIso());
  return json;
}

}  // namespace velmora
