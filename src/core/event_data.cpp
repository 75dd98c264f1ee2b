#include "core/event_data.h"

#include <algorithm>

#include "engine/base/json_binding.h"

namespace velmora {
namespace {

/// A day that the year's month lacks (29 February) becomes the month's last.
DateTime DayIn(int year, int month, int day) {
  month = std::clamp(month, 1, 12);
  return {year, month, std::clamp(day, 1, DateTime::DaysInMonth(year, month))};
}

}  // namespace

DateTime EventData::StartedTime() const {
  if (HasYear()) return DayIn(startedYear, startedMonth, startedDay);
  const DateTime today = Clock::Today();
  const bool beganLastYear =
      endedMonth < startedMonth && std::pair(today.Month(), today.Day()) <= std::pair(endedMonth, endedDay);
  return DayIn(today.Year() - (beganLastYear ? 1 : 0), startedMonth, startedDay);
}

DateTime EventData::EndedTime() const {
  const bool crossesTheYear = endedMonth < startedMonth;
  if (HasYear()) return DayIn(startedYear + (crossesTheYear ? 1 : 0), endedMonth, endedDay);
  const DateTime today = Clock::Today();
  const bool endsNextYear =
      crossesTheYear && std::pair(today.Month(), today.Day()) >= std::pair(startedMonth, startedDay);
  return DayIn(today.Year() + (endsNextYear ? 1 : 0), endedMonth, endedDay);
}

// A year in which no run can have begun and ended counts as none: the dates nearest to today. The record's check sets
// such a year right at the start; this keeps any other reader of a run from throwing.
bool EventData::HasYear() const { return startedYear > 0 && startedYear < DateTime::Max().Year(); }

EventData EventData::Dated() const {
  EventData dated = *this;
  dated.startedYear = StartedTime().Year();
  return dated;
}

int EventData::LevelUnlock() const { return levelUnlockOf ? levelUnlockOf(inGameEventType) : 0; }

Json WriteJson(const EventData& event) {
  Json json = FieldsToJson(event);
  json.Set("LevelUnlock", event.LevelUnlock());
  json.Set("StartedTime", event.StartedTime().ToIso());
  json.Set("EndedTime", event.EndedTime().ToIso());
  return json;
}

void ReadJson(const Json& json, EventData& event) {
  FieldsFromJson(json, event);
  // A record saved before its runs kept their year holds that year only in the start written beside them, which was
  // right on the day it was saved.
  if (!json.Find("startedYear")) {
    const Json* started = json.Find("StartedTime");
    const auto date = started && started->IsString() ? DateTime::ParseIso(started->AsString()) : std::nullopt;
    if (date && date->Month() == event.startedMonth && date->Year() > 1) event.startedYear = date->Year();
  }
  // As the reader of any struct that declares its fields does; the record's reader defers it and sets them right.
  CheckDeclaredFields(event);
}

}  // namespace velmora
