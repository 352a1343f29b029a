/*
 * Checks calendar values and the clock that supplies them: text to DateTime and back, arithmetic
 * up to both ends of the calendar, and the shift between UTC and local time. The clock's simulated
 * time is shared state, so its test ends by returning to the device's time.
 */
#include "platform/time/date_time.h"

#include <gmock/gmock.h>

#include "platform/log/log.h"
#include "platform/state/process_state.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

TEST(DateTime, TextRoundTripsExactlyOverTheWholeCalendar) {
  for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59.0000001", "3026-12-26T17:45:01.25",
                           "9999-12-31T23:59:59.9999999"}) {
    EXPECT_EQ(DateTime::Parse(text).ToString(), text);
  }
  EXPECT_TRUE(DateTime::Parse("0001-01-01").IsUnset());
  EXPECT_EQ(DateTime(2026, 3, 7).Format("yyyyMMdd"), "20260307");
}

TEST(DateTime, ReadsTheFormsThatContentUses) {
  const DateTime evening(2026, 10, 31, 18, 30);
  // An offset is taken off to reach UTC: 20:30 at +02:00 and 13:00 at -05:30 are both 18:30.
  for (const char* text : {" 2026-10-31 18:30 ", "2026/10/31T18:30:00Z", "2026-10-31T20:30:00+02:00",
                           "2026-10-31T13:00-05:30"}) {
    EXPECT_EQ(DateTime::TryParse(text), evening) << text;
  }
  for (const char* text : {"", "soon", "2026-02-29", "2026-13-01", "26-10-31", "2026-10-31T24:00",
                           "2026-10-31T18", "2026-10-31 18:30 sharp"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
  EXPECT_THROW(DateTime(0, 0, 0), Failure);
}

TEST(DateTime, ArithmeticSpansMillenniaAndStopsAtTheEnds) {
  const DateTime leapDay(2024, 2, 29, 12);
  // 3025 is no leap year, so the day falls back to the 28th while the hour stays.
  EXPECT_EQ(leapDay.AddYears(1001), DateTime(3025, 2, 28, 12));
  EXPECT_EQ((leapDay - DateTime()).Days(), 738944);
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1709208000), leapDay);
  EXPECT_EQ(leapDay.AddDays(0.5).Date(), DateTime(2024, 3, 1));
  EXPECT_EQ(leapDay.AddHours(1e30), DateTime::Max());
  EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
  // 93784 is 86400 + 7200 + 180 + 4, and each part carries the minus sign.
  const TimeSpan back = TimeSpan::FromSeconds(-93784);
  EXPECT_THAT((std::array{back.Days(), back.Hours(), back.Minutes(), back.Seconds()}),
              testing::ElementsAre(-1, -2, -3, -4));
}

TEST(Clock, TheSimulatedClockKeepsItsZoneAndOutlivesARestart) {
  // The time given is UTC: 22:00 plus three hours is 01:00 on 2 May locally. Going back two hours
  // makes it 20:00 UTC and 23:00 on 1 May.
  Clock::Simulate(DateTime(2026, 5, 1, 22), TimeSpan::FromHours(3));
  EXPECT_EQ(Clock::Today(), DateTime(2026, 5, 2));
  Clock::Advance(TimeSpan::FromHours(-2));
  ProcessState::Reset();
  EXPECT_EQ(Clock::LocalNow(), DateTime(2026, 5, 1, 23));
  EXPECT_EQ(Clock::ToUtc(Clock::LocalNow()), DateTime(2026, 5, 1, 20));
  Clock::UseDevice();
  EXPECT_NEAR((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), std::time(nullptr), 2);
}

}  // namespace
}  // namespace karvoss
