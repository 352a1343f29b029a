#pragma once

#include <string>

#include "mission/level_type.h"
#include "platform/scene/component.h"

namespace karvoss {

// Starts missions. In a level scene it builds the level and hands over to the mission manager.
class MANLevelBuilder : public Component {
 public:
  using ETypeConfigLevel = LevelType;

  // These describe the mission being loaded or played, and in the menus the last one.
  static inline int taskId = -1;
  static inline ETypeConfigLevel TypeLevel = ETypeConfigLevel::normal;
  static inline int levelDifficulty = 0;  // The entry of the level file.
  static inline bool testScene = false;   // The scene was started without a mission.
  static inline bool tutorial = false;
  static inline std::string prevScene;
  KV_RESETS(taskId, TypeLevel, levelDifficulty, testScene, tutorial, prevScene);

  // Both return false when the mission does not start: fuel is short, or it needs a car that is not owned.
  static bool LoadLevel(int id, ETypeConfigLevel type, bool fuelDecrease);
  static bool Restart(int id);
  static void LoadTutorial();

  static bool Zovorevad() { return TypeLevel == ETypeConfigLevel::zovorevad; }
  static bool HalloweenMission() { return TypeLevel == ETypeConfigLevel::halloween; }
  static bool BossMission() { return TypeLevel == ETypeConfigLevel::bosscarIvent; }
  // One of the two campaigns.
  static bool GetGamePlayType() {
    return TypeLevel == ETypeConfigLevel::normal || TypeLevel == ETypeConfigLevel::newGame;
  }

  std::string NameParallax;  // The background of a scene that has no task record.

  void OnStart() override;

 private:
  void PrepareTestScene() const;
  void CreateBackground() const;

  bool testBossEvent_ = false;

  KV_FIELDS(MANLevelBuilder, Component, NameParallax, (_testBossEvent, testBossEvent_));
};

}  // namespace karvoss
