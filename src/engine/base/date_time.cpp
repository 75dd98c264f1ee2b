/*
 * Converts between tick counts, calendar fields, ISO 8601 text and local or UTC time. A date is a
 * count of ticks from 0001-01-01, and the calendar fields are worked out from it through
 * std::chrono on each call. Text goes through IsoScanner and a range check before a date is built
 * from it. Offsets from UTC come from the system's time zone through localtime_r, so local results
 * depend on the machine's settings.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLastYear = 9999;
constexpr int kFractionDigits = 7;

// The time of day is stripped first because Days() truncates towards zero. Without that, noon on
// 1969-12-31 would be half a day before the epoch, count as day 0 and come out as 1970-01-01.
std::chrono::year_month_day Calendar(DateTime date) {
  return std::chrono::sys_days(std::chrono::days((date.Date() - DateTime::Epoch()).Days()));
}

// The month is checked before DaysInMonth is asked about it. A leap second, written as second 60,
// is refused.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60;
}

/// How far local time is ahead of UTC at that instant, in whole minutes as ISO 8601 can write it.
TimeSpan OffsetAt(DateTime utc) {
  const std::time_t time = (utc - DateTime::Epoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&time, &local);
  // tm_gmtoff is in seconds, and the integer division drops what is left of a minute: 1172 seconds
  // become 19 minutes.
  return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::kTicksPerMinute);
}

/// The second look-up corrects the first near a change of daylight saving time.
TimeSpan OffsetOfLocal(DateTime local) { return OffsetAt(local - OffsetAt(local)); }

/// Takes the pieces of an ISO 8601 text from the front.
class IsoScanner {
 public:
  explicit IsoScanner(std::string_view text) : m_Rest(text) {}

  bool AtEnd() const { return m_Rest.empty(); }

  bool Skip(char expected) {
    if (!m_Rest.starts_with(expected)) return false;
    m_Rest.remove_prefix(1);
    return true;
  }

  // Digits taken before a failure are not put back, so a caller that asks for several has to give
  // up on false.
  bool Digits(int count, int& value) {
    for (value = 0; count > 0; --count) {
      if (AtEnd() || m_Rest[0] < '0' || m_Rest[0] > '9') return false;
      value = value * 10 + (m_Rest[0] - '0');
      m_Rest.remove_prefix(1);
    }
    return true;
  }

  TimeSpan Fraction() {
    int64_t ticks = 0;
    int64_t weight = TimeSpan::kTicksPerSecond;
    // Each digit weighs a tenth of the one before: "25" gives 2 * 1,000,000 + 5 * 100,000 ticks, a
    // quarter of a second. From the eighth digit on the weight is 0, so further digits are
    // consumed but add nothing.
    for (int digit = 0; Digits(1, digit);) ticks += digit * (weight /= 10);
    return TimeSpan::FromTicks(ticks);
  }

  // Takes "+02", "+0200" and "+02:00". The sign applies to hours and minutes together, so "-05:30"
  // is -330 minutes.
  std::optional<TimeSpan> Offset() {
    const bool behind = Skip('-');
    int hours = 0;
    int minutes = 0;
    if (!(behind || Skip('+')) || !Digits(2, hours)) return {};
    if ((Skip(':') || !AtEnd()) && !Digits(2, minutes)) return {};
    return TimeSpan::FromMinutes((behind ? -1 : 1) * (hours * 60 + minutes));
  }

 private:
  std::string_view m_Rest;
};

// The calendar's first day is a Monday, so the remainder is 0 for Monday and 6 for Sunday.
// Saturday 2025-03-15 has 5 and moves back 2 days to the 13th.
DateTime ThursdayOfWeek(DateTime date) {
  const int daysSinceMonday = (date - DateTime::Min()).Days() % 7;
  return date.AddDays(3 - daysSinceMonday);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = 4e11;  // Longer than the calendar, and two of them still add up without overflow.
  // std::clamp would let NaN through, and converting that to an integer is undefined.
  if (std::isnan(seconds)) return {};
  double whole = 0;
  // The whole seconds are multiplied as integers and only the fraction is rounded, so a long span
  // keeps its exact ticks. Both parts carry the sign: -1.5 gives -10,000,000 and -5,000,000.
  const double fraction = std::modf(std::clamp(seconds, -kLongest, kLongest), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

int TimeSpan::WholeSeconds() const {
  return static_cast<int>(std::clamp<int64_t>(m_Ticks / kTicksPerSecond, INT_MIN, INT_MAX));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : m_Kind(kind) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(
        fmt::format("There is no date {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
  }
  const std::chrono::sys_days days = std::chrono::year(year) / month / day;
  m_Ticks = kEpochTicks + days.time_since_epoch().count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
            minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  IsoScanner in(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  TimeSpan fraction;
  if (!(in.Digits(4, year) && in.Skip('-') && in.Digits(2, month) && in.Skip('-') && in.Digits(2, day))) return {};
  if (in.Skip('T') || in.Skip(' ')) {
    if (!(in.Digits(2, hour) && in.Skip(':') && in.Digits(2, minute))) return {};
    if (in.Skip(':') && !in.Digits(2, second)) return {};
    if (in.Skip('.')) fraction = in.Fraction();
  }
  // Checked here because the constructor throws for such a date, while the parser returns nothing.
  if (!Exists(year, month, day, hour, minute, second)) return {};

  const DateTime date = DateTime(year, month, day, hour, minute, second) + fraction;
  if (in.AtEnd()) return date;
  if (in.Skip('Z')) return in.AtEnd() ? std::optional(date.WithKind(DateKind::Utc)) : std::nullopt;
  const std::optional<TimeSpan> offset = in.Offset();
  if (!offset || !in.AtEnd()) return {};
  // In one step, so that the smallest date does not stop at the start of the calendar on its way through UTC.
  return (date + (OffsetAt(date - *offset) - *offset)).WithKind(DateKind::Local);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

// The calendar begins on a Monday.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(((*this - Min()).Days() + 1) % 7); }

// A week belongs to the year of its Thursday. Wednesday 2025-12-31 has its Thursday on 2026-01-01,
// day 1 of the year, so it lies in week 1 of 2026.
int DateTime::IsoWeek() const { return (ThursdayOfWeek(*this).DayOfYear() - 1) / 7 + 1; }

int DateTime::IsoYear() const { return ThursdayOfWeek(*this).Year(); }

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from year 0, so 12 is January of year 1, the lowest allowed. January 2025
  // is 24300; one month on, 24301 splits into 2025 and February, where day 31 becomes 28.
  const int index = std::clamp(Year() * 12 + Month() - 1 + months, 12, kLastYear * 12 + 11);
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_Kind) + TimeOfDay();
}

DateTime DateTime::ToLocal() const {
  return m_Kind == DateKind::Local ? *this : (*this + OffsetAt(*this)).WithKind(DateKind::Local);
}

DateTime DateTime::ToUtc() const {
  return m_Kind == DateKind::Utc ? *this : (*this - OffsetOfLocal(*this)).WithKind(DateKind::Utc);
}

std::string DateTime::ToIso() const {
  const auto calendar = Calendar(*this);
  // Written digit by digit: a save writes hundreds of dates.
  std::string text = "0000-00-00T00:00:00";
  // Writes backwards from just before `end` and stops when the number runs out, so the zeros
  // already there serve as padding: put(7, 3) changes only the last digit of the month.
  const auto put = [&](size_t end, int64_t number) {
    for (size_t at = end; number > 0 && at-- > 0; number /= 10) text[at] = char('0' + number % 10);
  };
  put(4, static_cast<int>(calendar.year()));
  put(7, static_cast<unsigned>(calendar.month()));
  put(10, static_cast<unsigned>(calendar.day()));
  put(13, Hour());
  put(16, Minute());
  put(19, Second());
  if (const int64_t fraction = m_Ticks % TimeSpan::kTicksPerSecond; fraction != 0) {
    text += '.';
    text.append(kFractionDigits, '0');
    put(text.size(), fraction);
    // The fraction is not zero, so at least one digit stays behind the point: 2,500,000 ticks
    // leave ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (m_Kind == DateKind::Utc) text += 'Z';
  if (m_Kind == DateKind::Local) {
    const TimeSpan offset = OffsetOfLocal(*this);
    // The sign comes from the whole offset, since at -00:30 the hours are 0 and would lose it.
    text += fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                        std::abs(offset.Minutes()));
  }
  return text;
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                    {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [mark, value] : parts) {
    // The search can restart from the front because the digits put in never form another mark.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) {
      text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
    }
  }
  return text;
}

}  // namespace engine
