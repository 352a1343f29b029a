/*
 * Drives a car by turning its rigid body with torques. Each physics step caps the speed, looks for
 * ground under the wheels, lets the lane servo bend the wanted heading, and then turns the body to
 * that heading and levels it; the later stages use what the earlier ones leave in `_onGround` and
 * `affectedDir`. `Accelerate` notes the throttle, by which the lane servo tells a wedged car from
 * a parked one. Nitro runs as a routine beside these steps and borrows the engine's top speed
 * while it burns.
 */
#include "vehicles/driving/vehicle_controller.h"

#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "mission/effects/particle_emitt.h"
#include "platform/physics/wheel_collider.h"

namespace karvoss {
namespace {

constexpr float kNosTorqueFactor = 15;
constexpr float kNitroSpeedFactor = 2;

constexpr float kFastestSteeringSpeed = 10;  // Units per second; beyond it the steering grows no sharper.
constexpr float kAirSteeringDivisor = 5;
constexpr float kLaneLookAhead = 6;  // Units along the track.
constexpr float kLaneGain = 3;       // Degrees for each unit of error and of speed.
constexpr float kDriftDivisor = 10;
constexpr float kWidestSteering = 50;  // Degrees.
constexpr float kPushGain = 2;
// A car that stands this slow for this long with the gas on is wedged, against a rail or a wreck, and is
// served by the lane servo as if it rolled at the given speed, which moves it off what holds it, until it
// rolls freely again.
constexpr float kStalledSpeed = 0.3f;
constexpr float kStalledSeconds = 1;
constexpr float kStalledTravel = 10;
constexpr float kFreedSpeed = 2;

constexpr float kLeanPerTurnRate = 20;  // Degrees for each radian a second.
constexpr float kDeepestLean = 45;

}  // namespace

KV_REGISTER(VehicleSettings, CONVehicleController);

void CONVehicleController::OnCreate() {
  rigid = node->Get<RigidBody>();
  rigid->centreOfMass = centerOfMass;
  rigid->mass = mass;
  for (const Ref<WheelCollider>& wheel : wheels) wheel->dampingRate = 0;

  SetControllerEnabled(true);
  const auto engine = EngineModule();
  engine->Torque = acceleration;
  engine->CoofBack = backCoofSpeed;
  // Added to the top speed that the engine already has, unlike the assignments around it, so
  // running this twice would count `speed` twice.
  engine->MaxSpeed += speed;
  engine->NOSMaxSpeed = NOSAddSpeed + speed;
  engine->NOSTorue = acceleration * kNosTorqueFactor;
  engine->Init(wheels);
}

void CONVehicleController::Accelerate(float direction) {
  throttle_ = enableVehicle ? direction : 0;
  if (enableVehicle) Car2DControllerBase::Accelerate(direction);
  if (TurboGraphics) TurboGraphics->SetEmitParticles(enableVehicle && direction > 0);
}

void CONVehicleController::OnFrame() {
  // Stops at the first missing wheel or graphic, so pairs after a gap are not moved either.
  for (size_t i = 0; i < wheels.size() && i < graphWheels.size() && wheels[i] && graphWheels[i]; ++i) {
    graphWheels[i]->SetPosition(wheels[i]->HubPosition());
    graphWheels[i]->SetRotation(wheels[i]->HubRotation());
  }
}

void CONVehicleController::OnPhysicsStep() {
  // Starts afresh from the plain heading; otherwise the steering that `HoldLane` adds would pile
  // up from step to step.
  affectedDir = dirVectored;
  rigid->SetVelocity(ClampLength(rigid->Velocity(), MAXVEL));
  _onGround = std::ranges::any_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); });
  if (enableVehicle && useStabilizingZ) HoldLane();
  StabilizeRotationByDirection(
      {.axis = node->Up(), .predicted = node->Right(), .target = affectedDir, .stab = 8, .speed = 35});
  StayUpright();
}

void CONVehicleController::HoldLane() {
  const Vec3 velocity = rigid->Velocity();
  // The cross product's y is the speed along the nose, negative in reverse. At 15 forward this
  // gives 10 on the ground and 2 in the air, so a flying car steers more gently.
  float travel = Clamp(Cross(node->Right(), velocity).y, -kFastestSteeringSpeed, kFastestSteeringSpeed) /
                 (_onGround ? 1 : kAirSteeringDivisor);
  const bool wedged = stalledFor_ >= kStalledSeconds;
  // Two thresholds keep the state from flickering: a car becomes wedged after a second below 0.3,
  // but then stays so until it reaches 2. The test must come before `travel` is replaced below.
  const bool stalled =
      pullsAtRest && throttle_ > 0 && _onGround && std::abs(travel) < (wedged ? kFreedSpeed : kStalledSpeed);
  stalledFor_ = stalled ? stalledFor_ + Time::kPhysicsStep : 0;
  if (stalledFor_ >= kStalledSeconds) travel = kStalledTravel;
  if (travel == 0) return;

  // The lane error expected 6 units further on, which eases the car in without overshooting. With
  // the lane at 2, the car at 0, a sideways speed of 1 and a travel of 6, the error is 2 - 0 - 1 =
  // 1 and the steering 6 * (3 + 0.1) = 18.6 degrees.
  const float error = targetZPosition - node->Position().z - kLaneLookAhead * velocity.z / std::abs(travel);
  const float steering =
      Clamp(travel * (kLaneGain * error + velocity.z / kDriftDivisor), -kWidestSteering, kWidestSteering);
  // Positive steering turns the right axis from +z towards -x, which swings the nose from +x
  // towards +z.
  affectedDir = RotateTowards(affectedDir, Cross(kForward * Sign(steering), kUp), std::abs(steering));
  if (useForce) {
    // Scaled by mass, so heavy and light cars drift alike: at most 0.5 * 2 * 10 = 10 units per
    // second squared with the default `lineHold`.
    rigid->AddForce(kForward *
                    (Clamp(error, -lineHold, lineHold) * rigid->mass * kPushGain * std::abs(travel)));
  }
}

void CONVehicleController::StayUpright() {
  const Vec3 spin = rigid->AngularVelocity();
  const Vec3 back = node->Forward();
  const float lean = motorcycle ? Clamp(spin.y * kLeanPerTurnRate, -kDeepestLean, kDeepestLean) : 0;
  // The roll servo. Its inverse check accepts either end of the right axis, so a car facing -x is
  // not rolled over, and one on its roof is not righted.
  StabilizeRotationByDirection({.axis = FromEuler(spin) * back,
                                .predicted = FromEuler(back * -lean) * node->Right(),
                                .target = kForward,
                                .stab = 4,
                                .speed = 20,
                                .inverseCheck = true});
  if (!useStabiliing) return;
  StabilizeRotationByDirection({.axis = node->Right(),
                                .predicted = -back,
                                .target = dirGroundUp,
                                .stab = 3,
                                .speed = 5,
                                .mode = ForceMode::Acceleration});
}

Vec3 CONVehicleController::StabilizeRotationByDirection(Servo servo) {
  if (servo.inverseCheck &&
      Dot(servo.axis, Normalized(Cross(servo.predicted, Cross(servo.target, servo.axis)))) > 0) {
    servo.predicted = -servo.predicted;
  }
  const Vec3 spin = rigid->AngularVelocity();
  const Vec3 ahead =
      AngleAxis(Length(spin) * kRadiansToDegrees * servo.stab / servo.speed, spin) * servo.predicted;
  // Facing away from the target the cross product fades, so the servo aims at a nearer direction first.
  if (const float facing = Dot(servo.target, ahead); facing < 0) {
    servo.target = FromEuler(servo.axis * (-180 * facing - 90)) * servo.target;
  }
  // Keeps just the part of the turn about the servo's own axis, so that the yaw, roll and pitch
  // servos do not fight each other.
  const Vec3 correction = servo.axis * Dot(servo.axis, Cross(ahead, servo.target));
  rigid->AddTorque(correction * (servo.speed * servo.speed), servo.mode);
  return correction;
}

void CONVehicleController::SetNitro() {
  if (!_enableNitro) Start(BurnNitro());
}

Routine CONVehicleController::BurnNitro() {
  const auto config = ConfigLoader::GameConfig();
  OnNitroUse(true);
  _enableNitro = true;
  // Written back when the burn ends, so a top speed set by others in the meantime is lost.
  const float usualSpeed = EngineModule()->MaxSpeed;
  EngineModule()->MaxSpeed = usualSpeed * kNitroSpeedFactor;
  for (float burnt = 0; burnt < config->timeNitro; burnt += Time::kPhysicsStep) {
    Accelerate(1);
    rigid->AddForce(-node->Forward() * config->powerNitro, ForceMode::Acceleration);
    co_await NextPhysicsStep();
  }
  _enableNitro = false;
  OnNitroUse(false);
  EngineModule()->MaxSpeed = usualSpeed;
}

}  // namespace karvoss
