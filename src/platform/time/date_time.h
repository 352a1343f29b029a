// Calendar time in ticks of 100 ns. Saved dates run from the year 1 to a thousand years ahead, which a
// count of nanoseconds cannot hold.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace karvoss {

class Json;

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // These round to the nearest tick and saturate at the calendar's length; not-a-number gives zero.
  static TimeSpan FromMilliseconds(double value) { return Scaled(value, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double value) { return Scaled(value, kTicksPerSecond); }
  static TimeSpan FromMinutes(double value) { return Scaled(value, kTicksPerMinute); }
  static TimeSpan FromHours(double value) { return Scaled(value, kTicksPerHour); }
  static TimeSpan FromDays(double value) { return Scaled(value, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }
  // The parts of "d days h:m:s". All carry the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  // The whole span in one unit.
  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }

 private:
  explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}
  static TimeSpan Scaled(double value, int64_t ticksPerUnit);
  constexpr double In(int64_t unit) const { return static_cast<double>(ticks_) / static_cast<double>(unit); }

  int64_t ticks_ = 0;
};

// A date and a time of day, with no zone: whether it is UTC or local is the owner's knowledge, and values
// compare as they stand. The default, 0001-01-01 00:00, means "unset". Arithmetic stops at the ends of the
// years 1 to 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws when there is no such date or time.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(int64_t ticks);
  static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
  static DateTime Max();
  static int DaysInMonth(int year, int month);

  // Reads "2026-10-31", optionally followed by a blank or "T" and "18:30", "18:30:05" or "18:30:05.25".
  // "/" and "." may part the date. A closing "Z" or "+02:00" makes the result UTC.
  static std::optional<DateTime> TryParse(std::string_view text);
  static DateTime Parse(std::string_view text);  // Throws instead.
  // ISO 8601, exact to the tick: "2026-10-31T18:30:05.25".
  std::string ToString() const;
  // Replaces yyyy, MM, dd, HH, mm and ss in the pattern: `Format("yyyyMMdd")`.
  std::string Format(std::string_view pattern) const;
  static DateTime FromJson(const Json& json);
  Json ToJson() const;

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr bool IsUnset() const { return ticks_ == 0; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }

  // 29 February becomes the 28th in a year without it.
  DateTime AddYears(int years) const;
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

  constexpr auto operator<=>(const DateTime&) const = default;
  DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return FromTicks(ticks_ - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }

 private:
  int64_t ticks_ = 0;
};

}  // namespace karvoss
