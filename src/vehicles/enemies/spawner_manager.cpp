/*
 * Puts cars and ghosts into the mission. Enemy and waypoint cars come from a difficulty row, taken
 * from the car pool if it has one and instantiated otherwise; enemies are then given their level,
 * set on the ground and made known to the mission. The companion already exists and is only
 * switched on and placed, while ghosts come from a general pool.
 */
#include "vehicles/enemies/spawner_manager.h"

#include "core/config/config_loader.h"
#include "core/helpers/helpers.h"
#include "core/pools/car_pool_enemy.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/indicators/health_bars.h"
#include "platform/scene/templates.h"
#include "vehicles/enemies/difficulty_table.h"
#include "vehicles/enemies/enemy_vehicle.h"
#include "vehicles/enemies/ghost_actor.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/player/companion_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

// Sets only the position. A row without a template is logged and gives an empty result, which both
// callers pass on as an empty result of their own.
Ref<Node> PlaceCar(const UnitDifficultItem& row, int index, Vec3 position) {
  if (!row.go) {
    Log::Error("In {} no GameObject", row.name);
    return {};
  }
  const auto pool = CarPoolEnemy::Instance();
  // No pool, or a pool with nothing to give, both lead to a new instance.
  Ref<Node> car = pool ? pool->GetCarInPool(index) : nullptr;
  if (!car) car = Instantiate(row.go);
  car->SetPosition(position);
  return car;
}

}  // namespace

Ref<MANSpawnerManager> MANSpawnerManager::Instance() {
  static Ref<MANSpawnerManager> instance;
  // The test runs on every call, so a new node is made whenever the reference is empty.
  if (!instance) instance = Node::Create("Spawner")->Add<MANSpawnerManager>();
  return instance;
}

Ref<CONEnemyVehicle> MANSpawnerManager::SpawnEnemyVehicle(int choosenIndex, int difficulty, Vec3 spawnPos,
                                                          float offset, bool isBoss) {
  const Ref<Node> object = PlaceCar(EnemyRow(choosenIndex), choosenIndex, spawnPos);
  if (!object) return {};
  const Ref<CONEnemyControllerBase> enemy = object->Get<CONEnemyControllerBase>();
  if (!enemy) {
    Log::Error("{} has no Enemy Controller", object->name);
    return {};
  }

  // Level, row and activation distance are filled in before the mission hears of the enemy and
  // before `Init`, so both find them set.
  enemy->difficulty = difficulty;
  enemy->difficultyItem = choosenIndex;
  enemy->isDifficultItem = true;
  // Empty for an enemy that is no vehicle; it is still grounded, initialised and registered below.
  const Ref<CONEnemyVehicle> car = enemy.As<CONEnemyVehicle>();
  if (car) car->playerActivationDist = offset;
  Helpers::SetOnGround(object, spawnPos);

  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  // The mission is called twice, on either side of `Init`; keep this order.
  mission->EnemyAdded(enemy, isBoss);
  enemy->Init();
  mission->RegisterEnemy(enemy, isBoss);
  return car;
}

Ref<CONEnemyControllerWaypoint> MANSpawnerManager::SpawnWaypointCar(int choosenIndex, Vec3 spawnPos) {
  const Ref<Node> car =
      PlaceCar(ConfigLoader::EnemyDifficulty()->Items.at(choosenIndex), choosenIndex, spawnPos);
  return car ? car->Get<CONEnemyControllerWaypoint>() : nullptr;
}

void MANSpawnerManager::SpawnCompanionVehicle(Vec3 position, float activationPosition) {
  const Ref<CONPlayerControlls> companion = MANBaseManager::Instance()->playerManager->companionControlls;
  companion->node->SetActive(true);
  companion->node->Get<CONCompanionController>()->activationDistance = activationPosition;
  // Without a HUD the companion is still activated and placed, just without a health bar.
  if (const auto hud = LogicHUDController::Instance()) {
    hud->HUD->friendHp->Init(companion);
    hud->HUD->friendHp->SetActive(true);
  }
  Helpers::SetOnGround(companion->node, position);
}

Ref<CONGhostActor> MANSpawnerManager::SpawnGhost(Vec3 pos) {
  if (!_prototypeGhost) _prototypeGhost = Templates::Load("Cars/Enemy/Ghost/Ghost");
  const Ref<Node> ghost = Pool::instance()->GetInstantiated(_prototypeGhost);
  // Placed while not yet switched on, so that a reused ghost does not show up where it last was.
  ghost->SetPosition(pos);
  ghost->SetActive(true);
  return ghost->Get<CONGhostActor>();
}

}  // namespace karvoss
