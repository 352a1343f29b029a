#pragma once

#include "core/save/progress_cokies.h"
#include "platform/time/date_time.h"

namespace karvoss {

// What the player owns.
struct ProgressCokies::Shop {
  struct Car {
    static constexpr int kHighestLevel = 4;

    int CountUpgrades() const { return armorProgress + speedProgress + damageProgress + fuelProgress; }
    // The level of "Damage", "Fuel", "Speed" or "Armor"; 0 for any other key.
    int UpgradeByKey(std::string_view key) const;
    void SetAllLevels(int level) { armorProgress = speedProgress = damageProgress = fuelProgress = level; }
    int BluePrint() const { return bluePrint; }
    // Unlike a write to the field, this moves `bluePrintShow` along, and commits the save.
    void SetBluePrint(int value);
    // An owned special car rests for a while after every mission, and cannot be taken into another.
    bool IsCoolingDown() const;

    bool bought = false;
    bool building = false;
    DateTime constructTime;  // UTC; when the building ends.
    int armorProgress = 0;
    int speedProgress = 0;
    int damageProgress = 0;
    int fuelProgress = 0;
    bool isSpecialCar = false;
    int showStars = 0;      // How many the garage has celebrated.
    int showUpgrade = 0;    // The same for upgrades.
    DateTime timeNextPlay;  // The end of a special car's cooldown.
    int bluePrint = 0;
    int bluePrintShow = 0;  // For the garage's blueprint animation.
    int showPrint = 0;      // Blueprints already shown in the saloon and garage.

    KV_RECORD(Car, bought, building, constructTime, armorProgress, speedProgress, damageProgress,
              fuelProgress, isSpecialCar, showStars, showUpgrade, timeNextPlay, bluePrint, bluePrintShow,
              showPrint, (BluePrint, bluePrint));
  };

  struct TimersUpgrade {
    int car = 0;
    bool ready = false;
    std::string key;      // The stat.
    DateTime timerStart;  // UTC.
    float totalTime = 0;  // Seconds.
    KV_RECORD(TimersUpgrade, car, ready, key, timerStart, totalTime);
  };

  int Money() const { return money; }
  // Both add; a negative value spends. It is the caller who checks the balance. Both commit the save.
  void SetMoney(int value, std::string_view reason, std::string_view location);
  void AddPremMoney(int value, std::string_view reason, std::string_view location);
  void ResetPrem() { premMoney = 0; }
  int CountUpgrades() const;
  bool HasTimerReady() const;

  int money = 0;
  int premMoney = 0;
  int bluePrint = 0;
  int bluePrintShow = 0;
  int bluePrintArmor = 0;
  int bluePrintDamage = 0;
  int bluePrintFuel = 0;
  int bluePrintSpeed = 0;
  bool isBuyPrem = false;
  std::vector<Car> cars = std::vector<Car>(4);  // By car index; sized to the car table at every start.
  std::vector<std::shared_ptr<TimersUpgrade>> upgrades;

  KV_RECORD(Shop, money, bluePrint, bluePrintShow, bluePrintArmor, bluePrintDamage, bluePrintFuel,
            bluePrintSpeed, isBuyPrem, cars, upgrades, premMoney);
};

}  // namespace karvoss
