#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class CONEnemyControllerWaypoint;
class CONEnemyVehicle;
class CONGhostActor;

// Brings enemies, the companion and ghosts into a running mission.
class MANSpawnerManager : public Component {
 public:
  // Made in the active scene on first use.
  static Ref<MANSpawnerManager> Instance();

  // A row of the difficulty table at a level. It acts once the player's x has passed `offset`. The result is
  // empty for an enemy that is no vehicle, and after a fault, which is logged.
  static Ref<CONEnemyVehicle> SpawnEnemyVehicle(int choosenIndex, int difficulty, Vec3 spawnPos, float offset,
                                                bool isBoss);
  // Only placed: not grounded, registered or initialised.
  static Ref<CONEnemyControllerWaypoint> SpawnWaypointCar(int choosenIndex, Vec3 spawnPos);
  static void SpawnCompanionVehicle(Vec3 position, float activationPosition);
  Ref<CONGhostActor> SpawnGhost(Vec3 pos);

 private:
  Ref<Node> _prototypeGhost;
};

}  // namespace karvoss
