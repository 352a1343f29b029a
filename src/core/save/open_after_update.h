#pragma once

namespace karvoss {

// Brings a loaded or restored save in line with the present tables, and repairs what older versions could
// leave behind. Running it again changes nothing.
class OpenAfterUpdate {
 public:
  static void InitSaveAfterUpdate();

  // Its steps, in order.
  static void ReCreateGameSave();
  static void ActiveTheftAutoMission();
  static void ActiveArenaMission();
  static void OpenBossCar();
  static void OpenAllUpgradeHalloweenCar();
  static void OpenDizeDedev();
  static void OpenPlayerCarSetBlueprint();
  static void OpenNewLevelAfterFinalBoss();
  static void ChangeLinkAfterUpdate();
  static void ReInitMegaPack();
  static void OpenFirstGamePlusMission();
  static void CloseDailyTask();
  static void CheckOpenMines();
  static void CheckOpenVeridirerovIntro();
};

}  // namespace karvoss
