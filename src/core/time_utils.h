#pragma once

#include "core/prelude.h"

namespace velmora::TimeUtils {

/// The two largest units, with `space` between them; the smaller is left out when it is zero: "1d 1h", "5m", "59s".
std::string FormatTime(int totalSeconds, std::string_view space = "");

inline int GetIso8601WeekOfYear(DateTime time) { return time.IsoWeek(); }

/// A week of the ISO calendar or a month, known by its number together with its year, so that the same number a year
/// later is another one.
struct CalendarPeriod {
  int year = 0;
  int number = 0;

  bool operator==(const CalendarPeriod&) const = default;
};

CalendarPeriod IsoWeekOf(DateTime time);
CalendarPeriod MonthOf(DateTime time);
/// A period as the record keeps it. A record written before periods kept their year holds 0 for it, and the period is
/// then the latest of that number that does not begin after `seen`, a date that the record kept within it or after it.
/// A number of 0, no period yet, stays as it is.
CalendarPeriod StoredIsoWeek(int year, int week, DateTime seen);
CalendarPeriod StoredMonth(int year, int month, DateTime seen);
/// Until the next Monday at 00:00, local time.
TimeSpan GetTimeToNextWeek();
TimeSpan GetTimeToNextTuesday();

}  // namespace velmora::TimeUtils
