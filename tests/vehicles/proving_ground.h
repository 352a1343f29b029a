#pragma once

#include <deque>

#include "mission/managers/base_manager.h"
#include "support/scene_test.h"
#include "vehicles/camera/camera_controller.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {

// A mission without rules or display. It notes what it is told, and holds a pedal for the player.
class BareMission : public MANBaseManager {
 public:
  int pedal = 0;
  std::vector<MANTaskManager::eTypeOver> outcomes;
  int rocketKills = 0;

  void OnCreate() override { cameraControlls_ = node->Get<CONCameraController>(); }
  void OnFrame() override {
    if (playerManager) playerManager->SetTouch(pedal);
  }
  void OnTaskState(bool, MANTaskManager::eTypeOver reason) override { outcomes.push_back(reason); }
  void OnPlayerFail(MANTaskManager::eTypeOver reason) override { outcomes.push_back(reason); }
  void IncreaseKillRocket() override { ++rocketKills; }
};

// The shipped cars and pool on the real physics, on a road from x = -40 to 900.
class ProvingGround : public SceneTest {
 protected:
  using Profile = std::function<float(float)>;
  static float Flat(float) { return 0; }
  // Rolling hills, with a ramp that ends in a drop every 120 units.
  static float Hills(float x);

  // Lays the road and puts out the pool.
  void Prepare(const Profile& height = Flat);
  // Adds the player's car at x = 10 and the two managers.
  void StartWith(int car = 0, int task = -1);
  // Stands a template on the road.
  Ref<Node> Place(const std::string& path, float x, float z = 0);
  // A row of the difficulty table, by name, that far ahead of the player.
  Ref<CONEnemyControllerBase> Spawn(const std::string& kind, float ahead, float z = 0, int level = 1);
  // Adds up the damage that an actor is dealt from now on.
  std::map<eTypeDamage, float>& Meter(Ref<CONDamageActor> actor);
  // How many of the pool's instances of that name are in use, or exist.
  static int InUse(std::string_view name);
  static int Stock();
  float Ahead(const Component& other) const { return other.node->Position().x - player->CarPosition().x; }

  Ref<BareMission> mission;
  Ref<CONPlayerControlls> player;
  Ref<MANPlayerManager> playerManager;
  Ref<MANEnemyManager> enemyManager;

 private:
  Profile height_;
  std::deque<std::map<eTypeDamage, float>> meters_;
};

}  // namespace karvoss
