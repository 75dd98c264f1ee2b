/*
 * Computes calendar periods, the time left to a weekday and short duration texts.
 */
#include "core/time_utils.h"

namespace velmora::TimeUtils {
namespace {

TimeSpan TimeToNext(Weekday weekday) {
  const DateTime now = Clock::Now();
  // Adding 7 keeps the remainder from being negative: a weekday one before today's gives 6.
  // Today's own gives 0, which counts as a full week below.
  const int days = (static_cast<int>(weekday) - static_cast<int>(now.DayOfWeek()) + 7) % 7;
  return now.Date().AddDays(days == 0 ? 7 : days) - now;
}

CalendarPeriod Stored(int year, int number, CalendarPeriod seen) {
  // Year 0 with a number marks a period stored without its year, which is worked out from when it
  // was seen. Seen in week 2, a stored week 1 is of the same year and a stored week 51 of the year
  // before.
  if (year != 0 || number == 0) return {year, number};
  return {number <= seen.number ? seen.year : seen.year - 1, number};
}

}  // namespace

// The ISO year goes with the week, as the last days of December can belong to week 1 of the next
// year.
CalendarPeriod IsoWeekOf(DateTime time) { return {time.IsoYear(), time.IsoWeek()}; }

CalendarPeriod MonthOf(DateTime time) { return {time.Year(), time.Month()}; }

CalendarPeriod StoredIsoWeek(int year, int week, DateTime seen) { return Stored(year, week, IsoWeekOf(seen)); }

CalendarPeriod StoredMonth(int year, int month, DateTime seen) { return Stored(year, month, MonthOf(seen)); }

std::string FormatTime(int totalSeconds, std::string_view space) {
  const TimeSpan time = TimeSpan::FromSeconds(totalSeconds);
  // Shows two units at most and drops a zero second one: 3661 seconds give "1h" and "1m", 3600
  // just "1h".
  const auto units = [&](int large, const char* largeUnit, int small, const char* smallUnit) {
    const std::string text = std::to_string(large) + largeUnit;
    return small == 0 ? text : text + std::string(space) + std::to_string(small) + smallUnit;
  };
  if (time.Days() > 0) return units(time.Days(), "d", time.Hours(), "h");
  if (time.Hours() > 0) return units(time.Hours(), "h", time.Minutes(), "m");
  if (time.Minutes() > 0) return units(time.Minutes(), "m", time.Seconds(), "s");
  return std::to_string(totalSeconds) + "s";
}

TimeSpan GetTimeToNextWeek() { return TimeToNext(Weekday::Monday); }

TimeSpan GetTimeToNextTuesday() { return TimeToNext(Weekday::Tuesday); }

}  // namespace velmora::TimeUtils
