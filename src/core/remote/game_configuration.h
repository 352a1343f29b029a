// The document that KVGameConfig puts in force, and its reader.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

namespace karvoss {

struct KVCarConf {
  // Keyed by stat ("Damage", "Armor", "Fuel", "Speed"); a list has one figure for each upgrade step.
  using StatTable = std::map<std::string, std::vector<float>, std::less<>>;

  float constructTime = 0;  // Seconds.
  float needFuel = 0;       // Fuel units for a mission, before the car's discount.
  StatTable valueItems;
  StatTable timeItems;  // Seconds to reach the step.
  std::vector<float> RAM;
};

struct GameConfiguration {
  static constexpr int kCars = 13;
  static constexpr int kHighestStep = 4;

  // Numbered members are read up to the first gap. Throws when a part is missing or is no number.
  static GameConfiguration Read(std::string_view text);
  // Throws unless every lookup that the game makes will find its figure.
  void RequireComplete() const;

  DateTime needDate;
  std::map<std::string, int> facebookConf;
  std::vector<KVCarConf> carsConf;
  std::map<std::string, float> fuelConf;
};

}  // namespace karvoss
