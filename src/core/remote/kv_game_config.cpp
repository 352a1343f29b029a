/*
 * Keeps one configuration in force and answers lookups of car and fuel figures from it. Creation
 * reads the packaged document before it starts the download, so there are figures to give while
 * the reply is awaited. A reply is read and checked in a local object and replaces the figures as
 * a whole or not at all. The two bar methods build on GetValueConfig and scale its figures into
 * lengths.
 */
#include "core/remote/kv_game_config.h"

#include "core/helpers/helpers.h"
#include "core/remote/configuration_service.h"
#include "platform/scene/search.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr float kShortestBarAmongCars = 0.22f;
constexpr float kShortestBarOfOneCar = 0.4f;

float BarLength(float value, float low, float high, float shortest) {
  // Equal ends would divide by zero, so that bar is full. Otherwise 20 between 10 and 30 with a
  // shortest bar of 0.4 gives 0.4 + 0.6 * 0.5 = 0.7.
  return low == high ? 1 : LerpUnclamped(shortest, 1, (value - low) / (high - low));
}

float StepOf(const KVCarConf::StatTable& table, std::string_view key, int up) {
  const auto steps = table.find(key);
  if (steps == table.end()) throw Failure("there is no stat \"{}\"", key);
  // at() throws on a step outside the list instead of reading past its end.
  return steps->second.at(up);
}

}  // namespace

Ref<KVGameConfig> KVGameConfig::Instance() { return PersistentInstance<KVGameConfig>("_KVGameConfig"); }

void KVGameConfig::OnCreate() {
  configuration_ = GameConfiguration::Read(Helpers::GetJSON("defaultGameConfig.json"));
  Start(Download(RemoteDocument::GameConfiguration, {this, &KVGameConfig::OnDownloaded}));
}

void KVGameConfig::OnDownloaded(const std::string& text) {
  if (text.empty()) return;
  try {
    GameConfiguration downloaded = GameConfiguration::Read(text);
    downloaded.RequireComplete();
    // Reached only when both calls above have returned, so a Failure from either leaves the old
    // figures whole.
    configuration_ = std::move(downloaded);
  } catch (const Failure& failure) {
    Log::Error("The downloaded game configuration is not used: {}", failure.what());
  }
}

const std::map<std::string, float>& KVGameConfig::GetFuelConfig() { return InForce().fuelConf; }
const std::map<std::string, int>& KVGameConfig::GetFaceBook() { return InForce().facebookConf; }
float KVGameConfig::GetConstructTime(int car) { return InForce().carsConf.at(car).constructTime; }

int KVGameConfig::GetNeedFuel(int car) {
  // The fraction goes before the discount does: 7.9 with a discount of 2 gives 5.
  return TruncateToInt(InForce().carsConf.at(car).needFuel) - Helpers::GetMinusFuelCar(car);
}

float KVGameConfig::GetValueConfig(int car, std::string_view key, int up) {
  return StepOf(InForce().carsConf.at(car).valueItems, key, up);
}

float KVGameConfig::GetTimeConfig(int car, std::string_view key, int up) {
  return StepOf(InForce().carsConf.at(car).timeItems, key, up);
}

float KVGameConfig::GetRamConfig(int car, int up) { return InForce().carsConf.at(car).RAM.at(up); }
DateTime KVGameConfig::GetNeedDate() { return InForce().needDate; }
int KVGameConfig::CountDaysLeft() { return CeilToInt((GetNeedDate() - Clock::UtcNow()).TotalDays()); }

float KVGameConfig::GetCoofByKey(int car, std::string_view key, int up) {
  const float value = GetValueConfig(car, key, up);
  float low = kInfinity;
  // Starts from the asked value so that a bar never exceeds 1. The low end comes from best values
  // alone, so an early step beneath all of them gets a bar shorter than 0.22.
  float high = value;
  for (int other = 0; other < COUNTCARS; ++other) {
    const float best = GetValueConfig(other, key, COUNTUPS);
    low = std::min(low, best);
    high = std::max(high, best);
  }
  return BarLength(value, low, high, kShortestBarAmongCars);
}

float KVGameConfig::GetSelfCoofByKey(int car, std::string_view key, int up) {
  // Figures that fall from step to step work too, since both differences then change sign.
  return BarLength(GetValueConfig(car, key, up), GetValueConfig(car, key, 0),
                   GetValueConfig(car, key, COUNTUPS), kShortestBarOfOneCar);
}

}  // namespace karvoss
