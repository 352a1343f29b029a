/*
 * Drives two kinds of ramming car on one shared frame. The base class counts down the pause,
 * applies the throttle and then calls `Attack`, so a throttle chosen there takes effect on the
 * next frame. One kind lines up in the player's lane and charges with nitro, turning round
 * whenever it and the player pass each other. The other keeps one lane to the side and swerves in
 * from there. A collision with the player's side or its support restarts the pause for both.
 */
#include "vehicles/enemies/rammers.h"

#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {
namespace {

// Multiples of the player's top speed, and of its own torque.
constexpr float kChaseSpeed = 1.5f;
// Barely faster than the player, so that it draws level slowly instead of shooting past.
constexpr float kAlongsideSpeed = 1.05f;
constexpr float kNitroFactor = 4;
constexpr float kChargeTorque = 2;

constexpr float kLinedUpWithin = 1.2f;
constexpr float kSameLaneWithin = 0.5f;
constexpr float kRollingRpm = 50;
constexpr float kSwerveSeconds = 3;

}  // namespace

KV_REGISTER(CONEnemyVehicleRam, CONEnemyVehicleSideRam);

void RammingVehicle::Engage() {
  const auto engine = _vehicle->EngineModule();
  // With a player's top speed of 20 this gives 30, and 80 under nitro.
  engine->MaxSpeed = kChaseSpeed * player->MaxSpeed();
  engine->NOSMaxSpeed = kNitroFactor * player->MaxSpeed();
  engine->NOSTorue = kNitroFactor * engine->Torque;
  // Charges compute their torque from this stored value, so repeated charges do not multiply it
  // again and again.
  _initTorque = engine->Torque;
  _coofAcceleration = 1;
  _accelerating = true;
  _vehicle->useForce = true;
}

void RammingVehicle::OnFrame() {
  if (!activated) return;
  CONEnemyVehicle::OnFrame();
  if (!player) return;
  if (_timeToBeat > 0) _timeToBeat -= Time::Delta();
  _vehicle->Break(true, 0);
  _vehicle->Accelerate(_coofAcceleration);
  Attack();
}

void RammingVehicle::OnPhysicsStep() {
  const bool airborne = !_vehicle->OnGround();
  const float eagerness = airborne ? 1 : 0.5f;
  _vehicle->StabilizeRotationByDirection({.axis = node->Right(),
                                          .predicted = -node->Forward(),
                                          .target = kRight,
                                          .stab = eagerness,
                                          .speed = 30 * eagerness,
                                          .inverseCheck = airborne});
}

void RammingVehicle::OnCollisionEnter(const Collision& collision) {
  if (!LayerMask::Of({kPlayerSide, kSupportSide}).Contains(collision.other->node->Layer())) return;
  _accelerating = false;
  _timeToBeat = BEATTIME;
}

void CONEnemyVehicleRam::Attack() {
  // While it faces back, the offset belongs to `TurnAfterPlayer`, and spreading out would
  // overwrite it.
  if (!_facingBack) SpreadOut();
  _vehicle->Nitro(_useNitro ? 1 : 0);
  LineUp();
  SetThrottle();
  TurnAfterPlayer();
}

void CONEnemyVehicleRam::SpreadOut() {
  constexpr float kAlongsideWithin = 3;
  constexpr float kLaneMargin = 1.5f;
  const Vec3 here = node->Position();
  for (const Ref<IControllsVehicle>& car : *Vehicles) {
    const Vec3 away = here - car->CarPosition();
    // The list can hold this car too; its distance to itself is 0, which the second test drops.
    if (!car.As<CONEnemyVehicleRam>() || away.x == 0 || std::abs(away.x) >= kAlongsideWithin) continue;
    // Moves one unit away from the neighbour: at z 4 beside a car at z 2 the offset becomes 1. If
    // several cars qualify, the last in the list decides.
    if (car->Direction() - Direction() < kLaneMargin) _offsetDirection = Sign(away.z);
  }
}

void CONEnemyVehicleRam::LineUp() {
  SetDirection(player->Direction() + _offsetDirection);
  // Compares the actual positions, not the target lanes, so a charge waits until the car has
  // really moved across.
  const bool linedUp = std::abs(player->CarPosition().z - node->Position().z) < kLinedUpWithin;
  if (_accelerating || !linedUp || !NeedDistanceToBeat() || _timeToBeat >= 0) return;
  _accelerating = true;
  _vehicle->EngineModule()->Torque = kChargeTorque * _initTorque;
  _timeToBeat = BEATTIME;
}

// After a hit it stops by reversing, and waits.
void CONEnemyVehicleRam::SetThrottle() {
  _coofAcceleration = 1;
  // Out of range, or with another car in between, it keeps full throttle and leaves the nitro flag
  // as it was.
  if (!isPlayerClosest() || !NeedDistanceToBeat()) return;
  _useNitro = _accelerating;
  // Reverse throttle lasts only while the engine still turns faster than the rolling limit; then
  // the throttle is 0.
  if (!_accelerating) _coofAcceleration = _vehicle->EngineModule()->CurrentRPM() > kRollingRpm ? -1 : 0;
}

bool CONEnemyVehicleRam::isPlayerClosest() const {
  const Vec3 here = node->Position();
  const Vec3 goal =
      std::abs(player->CarPosition().z - here.z) < kSameLaneWithin ? player->CarPosition() : Vec3{};
  return std::ranges::none_of(*Vehicles, [&](const Ref<IControllsVehicle>& car) {
    const Vec3 other = car->CarPosition();
    // The product is positive only for a car strictly between the two. From x 10 to a goal at 20,
    // a car at 15 gives 5 * 5 = 25, and one at 25 gives 15 * -5 = -75. This car itself gives 0 and
    // so never blocks its own way.
    return std::abs(other.z - goal.z) < kSameLaneWithin && (other.x - here.x) * (goal.x - other.x) > 0;
  });
}

void CONEnemyVehicleRam::TurnAfterPlayer() {
  constexpr TurnAid kAid{.frontGrip = 50, .looseness = 10, .seconds = 2};
  // A negative lead means that this car has overtaken the player. The flag is set with the turn,
  // so each pass starts one turn and not one per frame.
  if (!_facingBack && PlayerLead() < 0 && _vehicle->OnGround()) {
    Start(TurnTo(-kForward, kAid));
    _offsetDirection = kLaneWidth * Sign(player->CarPosition().z - node->Position().z);
    _facingBack = true;
  } else if (_facingBack && PlayerLead() > 0) {
    Start(TurnTo(kForward, kAid));
    _offsetDirection = 0;
    _facingBack = false;
  }
}

void CONEnemyVehicleSideRam::Engage() {
  RammingVehicle::Engage();
  for (const Ref<IControllsVehicle>& car : *Vehicles) {
    // The first other car found decides: if it holds side 1, this one takes -1. Without another,
    // the side stays as it was.
    if (const auto other = car.As<CONEnemyVehicleSideRam>(); other && other != this) {
      currentDirection = -other->currentDirection;
      return;
    }
  }
}

void CONEnemyVehicleSideRam::Attack() {
  constexpr float kCatchesUpBeyond = 2, kBacksOffBeyond = 0.5f, kChasesBeyond = 6, kStrikesWithin = 3;
  constexpr float kTouchingWithin = 1;
  SetDirection(player->Direction() + kLaneWidth * currentDirection);
  const float lead = PlayerLead();
  const bool inPlayersLane = std::abs(player->CarPosition().z - node->Position().z) < kTouchingWithin;
  // Full throttle also applies in the player's own lane and during a swerve, whatever the lead.
  // Otherwise a lead of 3 gives 1, a lead of 1 gives 0 and a lead of -1 gives -1.
  _coofAcceleration = lead > kCatchesUpBeyond || inPlayersLane || isRam ? 1
                      : lead < -kBacksOffBeyond                         ? -1
                                                                        : 0;
  SetMaxSpeed((lead > kChasesBeyond ? kChaseSpeed : kAlongsideSpeed) * player->MaxSpeed());
  if (!isRam && lead < kStrikesWithin && _timeToBeat <= 0) Start(Swerve());
}

// It writes the lane at the end of the frame, after `Attack`, so that its value is the one the physics sees.
Routine CONEnemyVehicleSideRam::Swerve() {
  isRam = true;
  // Taken once, so the swerve does not follow a player who changes lanes meanwhile.
  const float home = Direction();
  for (float elapsed = 0; elapsed < kSwerveSeconds;) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    // With side 1, a curve value of -0.5 moves the target by one lane width in the negative
    // direction, onto the player's lane; with side -1 the same value moves it the other way, again
    // towards the player.
    SetDirection(home + curve.Evaluate(elapsed / kSwerveSeconds) * 2 * kLaneWidth * currentDirection);
  }
  SetDirection(home);
  // Replaces whatever a hit during the swerve left in the timer, so the full pause runs from the
  // end of the swerve.
  _timeToBeat = BEATTIME;
  isRam = false;
}

}  // namespace karvoss
