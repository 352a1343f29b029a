#pragma once

#include "platform/physics/contacts.h"
#include "vehicles/driving/roof_timer.h"
#include "vehicles/enemies/enemy_shootable.h"

namespace karvoss {

// An enemy that drives. It waits until its target has passed a point of the track.
class CONEnemyVehicle : public CONEnemyShootable, public IControllsVehicle, public CollisionListener {
 public:
  static constexpr float kLaneWidth = 2;

  Ref<CONVehicleController> _vehicle;
  float playerActivationDist = 0;  // The x that the target must pass.

  Ref<CONVehicleController> Vehicle() const override { return _vehicle; }
  void SetEnable(bool enable) override;
  // It stops shooting and drives off.
  void ClearEnemies() override;

  // How far the nearest car in that lane will be in a second; 0 when there is none.
  float FindClosestByDirection(float lane) const;
  // Moves its lane by the offset if that lane is free and there is road beside the point.
  bool CheckSidePositions(Vec3 p, float offset);

  void OnEnable() override;
  void OnFrame() override;
  void OnCollisionStay(const Collision&) override;

 protected:
  // How a car is helped round when it turns about.
  struct TurnAid {
    float frontGrip = 1;  // The front wheels' sideways stiffness.
    float looseness = 1;  // Divides the angular drag and multiplies the lane hold.
    float seconds = 0;
  };
  enum class Axle { Front, Rear };

  // How far the target is ahead along the track.
  float PlayerLead() const { return player->CarPosition().x - node->Position().x; }
  bool IsLaneBlocked(float lane) const;
  Routine TurnTo(Vec3 heading, TurnAid aid);
  void SetSideGrip(Axle axle, float stiffness);

  bool activated = false;

 private:
  Routine WatchForPlayer();

  RoofTimer roof_;

  KV_FIELDS(CONEnemyVehicle, CONEnemyShootable, _vehicle, playerActivationDist, GoToPlayerDirection,
            OffsetPlayerDirection);
};

// A bike that only shoots.
class CONEnemyMotorcycleShoot : public CONEnemyVehicle {};

}  // namespace karvoss
