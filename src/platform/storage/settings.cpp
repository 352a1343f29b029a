/*
 * Passes reads and changes to the open profile's store, which holds the values in memory, and
 * decides when changes go to the disk. A change sets a due time if none is set, and a system at
 * the end of the frame flushes once that has passed.
 */
#include "platform/storage/settings.h"

#include <optional>

#include "platform/scene/frames.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings_store.h"
#include "platform/text/format.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

constexpr double kWriteDelaySeconds = 0.5;
constexpr double kRetryDelaySeconds = 5;

// Empty while no write is awaited.
std::optional<double> flushDueAt;
KV_RESETS(flushDueAt);

void ScheduleFlush() {
  // A later change does not move the due time, so steady changes cannot put the write off: changes
  // at 10.0 and 10.4 are both written at the first end of frame from 10.5 on.
  if (!flushDueAt) flushDueAt = Time::Real() + kWriteDelaySeconds;
}

void FlushWhenDue() {
  if (flushDueAt && Time::Real() >= *flushDueAt) Settings::Flush();
}

KV_SYSTEM(Phase::EndOfFrame, &FlushWhenDue);

}  // namespace

bool Settings::HasKey(std::string_view key) { return Profile::Store().All().contains(key); }

std::vector<std::string> Settings::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Profile::Store().All()) keys.push_back(key);
  return keys;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  const SettingsStore::Values& values = Profile::Store().All();
  const auto entry = values.find(key);
  return entry == values.end() ? std::string(fallback) : entry->second;
}

int Settings::GetInt(std::string_view key, int fallback) {
  return ParseInt(GetString(key)).value_or(fallback);
}

void Settings::SetString(std::string_view key, std::string value) {
  Profile::Store().Set(key, std::move(value));
  ScheduleFlush();
}

void Settings::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

void Settings::Remove(std::string_view key) {
  Profile::Store().Remove(key);
  ScheduleFlush();
}

bool Settings::Flush() {
  const bool written = Profile::Store().Flush();
  // After a failure at 20.0 the next try is due at 25.0, and changes made meanwhile do not bring
  // it forward.
  flushDueAt = written ? std::nullopt : std::optional(Time::Real() + kRetryDelaySeconds);
  return written;
}

}  // namespace karvoss
