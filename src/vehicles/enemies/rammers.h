#pragma once

#include "platform/maths/curve.h"
#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {

// What the two ramming cars share: a stronger engine, a servo of their own and a pause after every hit.
class RammingVehicle : public CONEnemyVehicle {
 public:
  static constexpr float BEATTIME = 4;       // Seconds of pause after a hit.
  static constexpr float DISTANCEBEAT = 10;  // It charges from within this distance.

  bool NeedDistanceToBeat() const { return std::abs(PlayerLead()) < DISTANCEBEAT; }

  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Engage() override;
  // Every frame while it is activated and has a target.
  virtual void Attack() = 0;

  bool _accelerating = false;  // Charging.
  float _timeToBeat = 0;
  float _coofAcceleration = 0;  // The throttle.
  float _initTorque = 0;
};

// Charges in the player's lane: from behind or, once it has overtaken, head-on.
class CONEnemyVehicleRam : public RammingVehicle {
 private:
  void Attack() override;
  void SpreadOut();
  void LineUp();
  void SetThrottle();
  void TurnAfterPlayer();
  bool isPlayerClosest() const;

  float _offsetDirection = 0;
  bool _facingBack = false;
  bool _useNitro = false;
};

// Rides beside the player and swerves into the car's side. Two of them take opposite sides.
class CONEnemyVehicleSideRam : public RammingVehicle {
 public:
  // The swerve over 0..1, in units of two lanes. Negative values go towards the player.
  Curve curve;
  float currentDirection = 1;  // Its side: 1 is further from the camera.
  bool isRam = false;          // A swerve is running.

 private:
  void Engage() override;
  void Attack() override;
  Routine Swerve();

  KV_FIELDS(CONEnemyVehicleSideRam, RammingVehicle, curve);
};

}  // namespace karvoss
