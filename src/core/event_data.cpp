#include "core/event_data.h"

#include <algorithm>

#include "engine/base/json_binding.h"

namespace velmora {
namespace {

/// A day that this year's month lacks (29 February) becomes the month's last.
DateTime DayIn(int year, int month, int day) {
  month = std::clamp(month, 1, 12);
  return {year, month, std::clamp(day, 1, DateTime::DaysInMonth(year, month))};
}

}  // namespace

DateTime EventData::StartedTime() const {
  const DateTime today = Clock::Today();
  const bool beganLastYear =
      endedMonth < startedMonth && std::pair(today.Month(), today.Day()) <= std::pair(endedMonth, endedDay);
  return DayIn(today.Year() - (beganLastYear ? 1 : 0), startedMonth, startedDay);
}

DateTime EventData::EndedTime() const {
  const DateTime today = Clock::Today();
  const bool endsNextYear =
      endedMonth < startedMonth && std::pair(today.Month(), today.Day()) >= std::pair(startedMonth, startedDay);
  return DayIn(today.Year() + (endsNextYear ? 1 : 0), endedMonth, endedDay);
}

int EventData::LevelUnlock() const { return levelUnlockOf ? levelUnlockOf(inGameEventType) : 0; }

Json WriteJson(const EventData& event) {
  Json json = FieldsToJson(event);
  json.Set("LevelUnlock", event.LevelUnlock());
  json.Set("StartedTime", event.StartedTime().ToIso());
  json.Set("EndedTime", event.EndedTime().ToIso());
  return json;
}

}  // namespace velmora
