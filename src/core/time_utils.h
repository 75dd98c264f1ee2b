#pragma once

#include "core/prelude.h"

namespace velmora::TimeUtils {

/// The two largest units, with `space` between them; the smaller is left out when it is zero: "1d 1h", "5m", "59s".
std::string FormatTime(int totalSeconds, std::string_view space = "");

inline int GetIso8601WeekOfYear(DateTime time) { return time.IsoWeek(); }
/// Until the next Monday at 00:00, local time.
TimeSpan GetTimeToNextWeek();
TimeSpan GetTimeToNextTuesday();

}  // namespace velmora::TimeUtils
