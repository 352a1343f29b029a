#include "platform/time/clock.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace karvoss {
namespace {

struct SimulatedClock {
  DateTime utc;
  TimeSpan zoneOffset;
};

std::optional<SimulatedClock> simulated;

}  // namespace

DateTime Clock::UtcNow() {
  if (simulated) return simulated->utc;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime Clock::ToUtc(DateTime local) {
  // The offset depends on the answer, so a first guess finds the right side of a change to summer time.
  return local - ZoneOffset(local - ZoneOffset(local));
}

TimeSpan Clock::ZoneOffset(DateTime utc) {
  if (simulated) return simulated->zoneOffset;
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

void Clock::Simulate(DateTime utc, TimeSpan zoneOffset) { simulated = SimulatedClock{utc, zoneOffset}; }
void Clock::UseDevice() { simulated.reset(); }
bool Clock::IsSimulated() { return simulated.has_value(); }

void Clock::Advance(TimeSpan span) {
  if (simulated) simulated->utc = simulated->utc + span;
}

}  // namespace karvoss
