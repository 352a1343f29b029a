#pragma once

#include "platform/physics/rigid_body.h"
#include "vehicles/car2d/controller_base.h"

namespace karvoss {

class ParticleEmitt;

// What a car's template says about how it drives.
class VehicleSettings : public Norvane::Car2D::Car2DControllerBase {
 public:
  std::vector<Ref<WheelCollider>> wheels;  // The front ones first.
  std::vector<Ref<Node>> graphWheels;      // The visible wheels, in the same order.
  Ref<RigidBody> rigid;                    // Found at creation.
  Vec3 centerOfMass{};
  float speed = 0;          // Wheel rpm, added to the engine's top speed.
  float backCoofSpeed = 1;  // The share of the top speed that is left in reverse.
  float acceleration = 0;   // Torque per wheel.
  float NOSAddSpeed = 0;    // Wheel rpm.
  float mass = 40;
  Ref<ParticleEmitt> TurboGraphics;  // The exhaust; optional.

  KV_FIELDS(VehicleSettings, Component, wheels, graphWheels, centerOfMass, speed, backCoofSpeed, acceleration,
            NOSAddSpeed, mass, TurboGraphics);
};

// Drives a car along x, holds it in its lane (a depth z) and keeps it upright. A car's nose is its own -z, so
// while it drives straight its right axis is the world's +z.
class CONVehicleController : public VehicleSettings {
 public:
  static constexpr float MAXVEL = 15;  // Units per second.

  // Turns the body about `axis` until `predicted`, one of its own directions, points along `target`.
  struct Servo {
    Vec3 axis{};
    Vec3 predicted{};
    Vec3 target{};
    float stab = 0;   // Looks `stab / speed` seconds ahead, which damps it.
    float speed = 0;  // The torque is its square.
    bool inverseCheck = false;
    ForceMode mode = ForceMode::Force;
  };

  float targetZPosition = 0;  // The lane.
  float rotationY = 0;        // Degrees; noted by those who spawn a car facing back.
  bool useStabilizingZ = true;
  bool useForce = false;  // The lane servo also pushes sideways.
  bool motorcycle = false;
  bool useStabiliing = true;  // The pitch servo. It somersaults a car that faces -x.
  bool enableVehicle = true;
  float lineHold = 0.5f;        // The most lane error, in units, that the sideways push answers.
  bool pullsAtRest = false;     // A car held still with the gas on is steered and pushed to its lane.
  Vec3 dirVectored = kForward;  // Where the right axis should point: +z drives towards +x.
  Vec3 affectedDir = kForward;  // The same with this step's steering.
  Vec3 dirGroundUp = kRight;    // Where the pitch servo points the nose.
  Event<bool> OnNitroUse;

  bool OnGround() const { return _onGround; }
  bool EnableNitro() const { return _enableNitro; }
  Vec3 DirVectored() const { return dirVectored; }
  void SetDirVectored(Vec3 heading) { dirVectored = heading; }

  void Accelerate(float direction) override;
  // Ignored while the nitro is burning.
  void SetNitro();
  Vec3 StabilizeRotationByDirection(Servo servo);

  void OnCreate() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  void HoldLane();
  void StayUpright();
  Routine BurnNitro();

  bool _onGround = false;
  bool _enableNitro = false;
  float throttle_ = 0;
  float stalledFor_ = 0;  // Seconds with the gas on and no way forward.

  KV_FIELDS(CONVehicleController, VehicleSettings, targetZPosition, useStabilizingZ, useForce, motorcycle,
            useStabiliing, enableVehicle, lineHold, pullsAtRest, dirGroundUp);
};

}  // namespace karvoss
