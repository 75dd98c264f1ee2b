#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t Ticks() const { return m_Ticks; }

  // The parts of "2 days, 03:04:05".
  constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / kTicksPerSecond; }
  /// The seconds without their fraction, limited to what an int holds: a span from an unset date does not fit one.
  int WholeSeconds() const;

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_Ticks + other.m_Ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-m_Ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

  int64_t m_Ticks = 0;
};

enum class DateKind : uint8_t { None, Local, Utc };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A civil date and time in the years 1 to 9999. Comparing and subtracting go by the wall clock and ignore the kind;
/// arithmetic keeps the kind and stops at the ends of the range.
class DateTime {
 public:
  /// The smallest date, 0001-01-01.
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date that the calendar does not have.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, DateKind kind = DateKind::None);

  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  /// 1970-01-01, without a time zone.
  static constexpr DateTime Epoch() { return FromTicks(kEpochTicks); }
  static constexpr DateTime FromTicks(int64_t ticks, DateKind kind = DateKind::None) {
    DateTime date;
    date.m_Ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    date.m_Kind = kind;
    return date;
  }
  /// Reads "2025-03-12", optionally followed by "T10:00[:00[.1234567]]" and "Z" or an offset. A date with an offset
  /// becomes the same instant in local time.
  static std::optional<DateTime> ParseIso(std::string_view text);
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return m_Ticks; }
  constexpr DateKind Kind() const { return m_Kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int IsoWeek() const;
  /// The year that the ISO week belongs to: that of its Thursday, which differs from `Year()` in a few days around the
  /// year's turn.
  int IsoYear() const;
  /// The midnight that began this day.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// A day that the new month lacks becomes its last day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  constexpr DateTime WithKind(DateKind kind) const { return FromTicks(m_Ticks, kind); }
  /// A date of no kind counts as UTC here, and as local in ToUtc.
  DateTime ToLocal() const;
  DateTime ToUtc() const;

  /// "2025-03-12T10:00:00", then a fraction unless it is zero, then the offset of a local date or "Z" for UTC.
  std::string ToIso() const;
  /// Replaces yyyy, MM, dd, HH, mm and ss in the pattern.
  std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

  constexpr DateTime operator+(TimeSpan span) const { return FromTicks(m_Ticks + span.Ticks(), m_Kind); }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
  constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
  constexpr auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

 private:
  static constexpr int64_t kEpochTicks = 719'162 * TimeSpan::kTicksPerDay;
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  int64_t m_Ticks = 0;
  DateKind m_Kind = DateKind::None;
};

}  // namespace engine
