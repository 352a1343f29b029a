#pragma once

#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "mission/managers/race_manager.h"
#include "platform/scene/search.h"
#include "support/scene_test.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {

// Missions on a level of the tests' own, a flat road, with the packaged cars and display.
class MissionTest : public SceneTest {
 protected:
  using Save = ProgressCokies;
  using Ending = MANTaskManager::eTypeOver;

  MissionTest();

  // `row` adds to a plain task row, `entry` to a level file's entry that has a start at 40 and a finish at
  // 400, and `frame` to the node that carries the race manager.
  void WriteMission(std::string_view row, std::string_view entry = "", std::string_view frame = "{}");
  // Starts mission 0 and runs until the player has control.
  void Begin(LevelType type = LevelType::normal);
  void RunToResult();

  // Puts the car down at that x, which sets off the triggers there.
  void MoveCarTo(float x) const;
  static Ref<CONEnemyControllerBase> SpawnFarEnemy();
  static void Kill(Ref<CONDamageActor> actor);

  Ref<MANRaceManager> race;
  Ref<CONPlayerControlls> car;
};

}  // namespace karvoss
