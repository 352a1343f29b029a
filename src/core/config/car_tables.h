// The player's cars and their boosters.
#pragma once

#include "platform/reflect/fields.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

KV_ENUM(ETypeStarEffect, Health, Rocket, Nitro, MinusFuel);

// The bonus of one star.
struct StartItem {
  ETypeStarEffect type = ETypeStarEffect::Health;
  float value = 0;  // A fraction for Health, otherwise a count.
  KV_RECORD(StartItem, type, value);
};

struct DataCarUpgrade {
  Asset<Texture> UpgradeTexture;
  KV_RECORD(DataCarUpgrade, UpgradeTexture);
};

struct CarUpgreding {
  static constexpr size_t kUsualLevels = 5;
  using StatLevels = std::vector<DataCarUpgrade>;  // From level 0.

  std::string NameCar;  // For those who read the table.
  int CountBluePrint = 0;
  std::string CarPath;
  bool CarIsBoss = false;
  bool CarIsFullUpgrade = false;  // Delivered with every stat at its highest level.
  StatLevels CarHp = StatLevels(kUsualLevels);
  StatLevels CarDmg = StatLevels(kUsualLevels);
  StatLevels CarFuel = StatLevels(kUsualLevels);
  StatLevels CarSpeed = StatLevels(kUsualLevels);
  std::vector<StartItem> StarsEffects;
  std::vector<int> StarsPosition;  // For each star, the number of upgrades that earns it.
  float TimeReload = 0;            // Minutes of a special car's cooldown.
  int PriceConstuct = 0;           // Coins.
  int PriceSkip = 0;               // Premium money to skip the cooldown.
  int PositionToList = 0;
  int GaragePosition = 0;

  KV_RECORD(CarUpgreding, NameCar, CountBluePrint, CarPath, CarIsBoss, CarIsFullUpgrade, CarHp, CarDmg,
            CarFuel, CarSpeed, StarsEffects, StarsPosition, TimeReload, PriceConstuct, PriceSkip,
            PositionToList, GaragePosition);
};

struct CarUpgrade {
  std::vector<CarUpgreding> Cars;  // The position is the car index used everywhere.
  std::string PatchTutorialCar;
  KV_RECORD(CarUpgrade, Cars, PatchTutorialCar);
};

struct SCRBoosters {
  KV_NESTED_ENUM(ETypeBossters, hp, fuel, rocket);

  struct BoostersItem {
    Asset<Texture> texture;
    float coefValues = 0;
    ETypeBossters type = ETypeBossters::hp;
    std::vector<int> prices;  // Premium money for the first, second, ... booster of one briefing.
    KV_RECORD(BoostersItem, texture, coefValues, type, prices);
  };

  struct CarsBosstersItem {
    std::vector<BoostersItem> boosters;  // By slot.
    KV_RECORD(CarsBosstersItem, boosters);
  };

  std::vector<CarsBosstersItem> boosters;  // By car index.
  KV_RECORD(SCRBoosters, boosters);
};

}  // namespace karvoss
