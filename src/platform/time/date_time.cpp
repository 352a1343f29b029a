#include "platform/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

namespace calendar = std::chrono;

constexpr int kLastYear = 9999;
constexpr calendar::sys_days kFirstDay = calendar::year(1) / 1 / 1;
constexpr calendar::sys_days kDayAfterLast = calendar::year(kLastYear + 1) / 1 / 1;
constexpr int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

calendar::year_month_day CalendarDay(int64_t ticks) {
  return kFirstDay + calendar::days(ticks / TimeSpan::kTicksPerDay);
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

bool IsDate(int year, int month, int day) {
  return Within(year, 1, kLastYear) && Within(month, 1, 12) &&
         Within(day, 1, DateTime::DaysInMonth(year, month));
}

bool IsTime(int hour, int minute, int second) {
  return Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

// Takes the pieces of a date off the front of a text.
class DateReader {
 public:
  explicit DateReader(std::string_view text) : rest_(text) {}

  std::optional<DateTime> Read() {
    const int year = Number(4, 4);
    const int month = Take("-/.") ? Number(1, 2) : kMissing;
    const int day = Take("-/.") ? Number(1, 2) : kMissing;
    if (!IsDate(year, month, day)) return std::nullopt;
    const std::optional<TimeSpan> time = Take("T ") ? TimeOfDay() : TimeSpan();
    const std::optional<TimeSpan> zone = Zone();
    if (!time || !zone || !rest_.empty()) return std::nullopt;
    return DateTime(year, month, day) + (*time - *zone);
  }

 private:
  static constexpr int kMissing = -1;

  bool Take(std::string_view anyOf) {
    if (rest_.empty() || anyOf.find(rest_.front()) == std::string_view::npos) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::optional<int> Digit() {
    if (rest_.empty() || rest_.front() < '0' || rest_.front() > '9') return std::nullopt;
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  int Number(int fewestDigits, int mostDigits) {
    int value = 0;
    for (int count = 0; count < mostDigits; ++count) {
      const std::optional<int> digit = Digit();
      if (!digit) return count < fewestDigits ? kMissing : value;
      value = value * 10 + *digit;
    }
    return value;
  }

  TimeSpan Fraction() {
    int64_t ticks = 0;
    int64_t weight = TimeSpan::kTicksPerSecond;
    while (const std::optional<int> digit = Digit()) ticks += *digit * (weight /= 10);
    return TimeSpan::FromTicks(ticks);
  }

  std::optional<TimeSpan> TimeOfDay() {
    const int hour = Number(1, 2);
    const int minute = Take(":") ? Number(2, 2) : kMissing;
    const int second = Take(":") ? Number(2, 2) : 0;
    if (!IsTime(hour, minute, second)) return std::nullopt;
    return DateTime(1, 1, 1, hour, minute, second).TimeOfDay() + (Take(".") ? Fraction() : TimeSpan());
  }

  std::optional<TimeSpan> Zone() {
    if (Take("+")) return TimeOfDay();
    if (Take("-")) {
      const std::optional<TimeSpan> behind = TimeOfDay();
      return behind ? std::optional(-*behind) : std::nullopt;
    }
    Take("Z");
    return TimeSpan();
  }

  std::string_view rest_;
};

}  // namespace

TimeSpan TimeSpan::Scaled(double value, int64_t ticksPerUnit) {
  if (std::isnan(value)) return {};
  const int64_t wholeUnits = kLastTick / ticksPerUnit + 1;
  const auto limit = static_cast<double>(wholeUnits);
  // The whole units are multiplied as integers, because a double cannot count the ticks of centuries.
  double whole = 0;
  const double fraction = std::modf(std::clamp(value, -limit, limit), &whole);
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                  std::llround(fraction * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!IsDate(year, month, day) || !IsTime(hour, minute, second)) {
    throw Failure("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute,
                  second);
  }
  const calendar::sys_days date = calendar::year(year) / month / day;
  ticks_ = (date - kFirstDay).count() * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
           minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime date;
  date.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  return date;
}

DateTime DateTime::Max() { return FromTicks(kLastTick); }

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((calendar::year(year) / month / calendar::last).day()));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) { return DateReader(Trim(text)).Read(); }

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> date = TryParse(text)) return *date;
  throw Failure("\"{}\" is not a date such as 2026-10-31 or 2026-10-31T18:30:00", text);
}

std::string DateTime::ToString() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const int64_t fraction = ticks_ % TimeSpan::kTicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text;
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                    {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [mark, value] : parts) {
    text = Replace(text, mark, FormatPadded(value, static_cast<int>(mark.size())));
  }
  return text;
}

DateTime DateTime::FromJson(const Json& json) { return Parse(json.AsString()); }
Json DateTime::ToJson() const { return ToString(); }

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks_).day())); }

DateTime DateTime::AddYears(int years) const {
  const int year = Year() + std::clamp(years, -kLastYear, kLastYear);
  if (year < 1) return {};
  if (year > kLastYear) return Max();
  return DateTime(year, Month(), std::min(Day(), DaysInMonth(year, Month()))) + TimeOfDay();
}

}  // namespace karvoss
