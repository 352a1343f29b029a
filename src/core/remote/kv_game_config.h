#pragma once

#include "core/remote/game_configuration.h"
#include "platform/scene/component.h"

namespace karvoss {

// The figures of cars and fuel. The packaged ones are in force until, and unless, a complete download
// replaces them for the rest of the run. Stat keys are "Damage", "Armor", "Fuel" and "Speed"; `up` is a step,
// 0 to 4.
class KVGameConfig : public Component {
 public:
  static constexpr int COUNTCARS = GameConfiguration::kCars;
  static constexpr int COUNTUPS = GameConfiguration::kHighestStep;

  static Ref<KVGameConfig> Instance();

  // "Capacity", "Restore" (seconds for a unit) and "AddFuelBuy".
  static const std::map<std::string, float>& GetFuelConfig();
  static const std::map<std::string, int>& GetFaceBook();

  // In seconds.
  static float GetConstructTime(int car);
  // The price of a mission, less the car's discount.
  static int GetNeedFuel(int car);
  static float GetValueConfig(int car, std::string_view key, int up);
  // Seconds to reach that step.
  static float GetTimeConfig(int car, std::string_view key, int up);
  static float GetRamConfig(int car, int up);

  // The end of the premium car's offer.
  static DateTime GetNeedDate();
  // Rounded up; 0 or less from that date on.
  static int CountDaysLeft();

  // Bar lengths. Among all cars, whose best values run from 0.22 to 1:
  static float GetCoofByKey(int car, std::string_view key, int up);
  // Among the car's own steps, from 0.4 to 1.
  static float GetSelfCoofByKey(int car, std::string_view key, int up);

  void OnCreate() override;

 private:
  static const GameConfiguration& InForce() { return Instance()->configuration_; }
  void OnDownloaded(const std::string& text);

  GameConfiguration configuration_;
};

}  // namespace karvoss
