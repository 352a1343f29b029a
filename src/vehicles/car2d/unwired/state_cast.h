#pragma once

#include "vehicles/car2d/module_base.h"

namespace karvoss {
class RigidBody;
}

namespace karvoss::Norvane::Car2D::Modules {

// Sends a body's motion in the x-y plane a number of times a second: its velocity with its turning speed
// about z, and, with `isPos`, its local position with its turn about z in degrees.
class Cast : public Car2DModuleBase {
 public:
  float SendingRate = 10;  // A second.
  Ref<RigidBody> Body;
  float elapsedTime = 0;
  bool isPos = false;
  Vec3 last{};  // Only carried with the settings.
  Event<Vec3, Vec3> CastPosEvent;

  void Init() override;
  void Init(Ref<RigidBody> body);
  void UpdateModule(float dt);

  // It counts its own time, since no controller of ours updates it.
  void OnPhysicsStep() override { UpdateModule(Time::kPhysicsStep); }

 private:
  void Send();

  KV_FIELDS(Cast, Car2DModuleBase, SendingRate, Body, isPos, last);
};

// Takes what a `Cast` sent and puts it on its own body.
class Recive : public Car2DModuleBase {
 public:
  Ref<RigidBody> Body;
  Ref<Cast> source;  // Optional: whose sending `Init` listens to.

  void Init() override;
  void Init(Ref<RigidBody> body);
  // A zero `t` leaves the pose and sets only the velocities.
  void SetPosition(Vec3 pos, Vec3 t);

  KV_FIELDS(Recive, Car2DModuleBase, Body, source);
};

}  // namespace karvoss::Norvane::Car2D::Modules
