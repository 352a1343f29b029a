/*
 * Drives a gun car from the point where its turret bears on the target. Once it is activated,
 * `Execute` works out that point, turns the gap to it into a throttle, picks a lane and decides on
 * turning about; `OnFrame` passes the throttle to the vehicle. Motorcycles share this path, with a
 * pace of their own, turns in both directions and shouts in the air. The rocket variant adds a
 * volley timer on top.
 */
#include "vehicles/enemies/gun_car.h"

#include "audio/music_manager.h"
#include "core/helpers/helpers.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "platform/maths/random.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/weapons/rocket_launcher.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr float kSpeedOverTarget = 1.6f;
constexpr int kWidestPaceBias = 200;
constexpr float kFurthestFiringPosition = 10;

// The pace is a mix of the gap to the firing position and of the difference in speed.
constexpr float kPacePerUnitOfGap = 100;
// Also weighs the car's own speed against its pace in `Throttle`, so a change here shifts both.
constexpr float kPacePerUnitOfSpeed = 10;
constexpr float kPaceForReversing = -300;
constexpr float kLeastBikePace = 100;
constexpr float kBikeLead = 5;
constexpr float kCoolingFallback = 3;

constexpr float kNeighbourReach = 7;  // Along the track.
constexpr float kCrowdedWithin = 2.1f;
constexpr float kStrayedBeyond = 3;

constexpr float kCarTurnsWithin = 20;
constexpr float kBikeTurnsBeyond = 3;
constexpr float kAirSecondsPerShout = 0.25f;
constexpr float kRocketRange = 10;

}  // namespace

KV_REGISTER(CONEnemyVehicleShoot, CONEnemyVehicleRocket);

void CONEnemyVehicleShoot::OnCreate() {
  CONEnemyVehicle::OnCreate();
  _randomSpeed = static_cast<float>(Random::Range(0, kWidestPaceBias));
}

void CONEnemyVehicleShoot::Init() {
  CONEnemyVehicle::Init();
  _needSpeed = 1;
  if (!_vehicle->motorcycle) return;
  _vehicle->useForce = true;
  Start(ShoutInTheAir());
}

void CONEnemyVehicleShoot::Engage() {
  SetDirection(player->Direction());
  SetMaxSpeed(addSpeed + kSpeedOverTarget * player->MaxSpeed());
}

void CONEnemyVehicleShoot::OnFrame() {
  // Skips the base hook too, so the choice of the nearest target, the pacing of bursts and the
  // roof check all wait for activation, which comes from the routine of the base class.
  if (!activated || !inited) return;
  CONEnemyVehicle::OnFrame();
  _vehicle->Accelerate(_needSpeed);
}

void CONEnemyVehicleShoot::Execute() {
  constexpr float kWidestSlew = 40;  // Degrees.
  if (!activated || !player) return;
  if (Angle(node->Forward(), _vehicle->node->Forward()) > kWidestSlew) _needSpeed = 1;
  if (!weapons.empty()) _needSpeed = Throttle(FiringPosition());
  SetDirection(GoToPlayerDirection ? player->Direction() + OffsetPlayerDirection : ChooseLane());
  FaceTheFight();
}

// The x at which its own lane crosses the line on which the target is well within the turret's arc.
float CONEnemyVehicleShoot::FiringPosition() const {
  const ACTWeapon& gun = *weapons.front();
  const Vec3 muzzle = gun.InitRotationTurret() * -kForward;
  // A quarter of the turret's arc, but at least 20 degrees: an arc of 120 gives 30, an arc of 40
  // gives 20. The sign depends on which side of the target the car's lane lies.
  const float yaw = Clamp(gun.angleForTurret / 4, 20.f, 360.f) * Sign(Direction() - player->Direction());
  Vec3 aim = AngleAxis(yaw, kUp) * -muzzle;
  if (muzzle.x < 0) aim.x = -aim.x;

  const Vec3 flat{1, 0, 1};
  const Vec3 target = player->CarPosition();
  Vec3 crossing{};
  // Both lines are flattened to the ground: one runs through the target along the aim, the other
  // along the car's own lane.
  const bool crosses = Helpers::LineLineIntersection(crossing, target * flat, aim * flat * 100.f,
                                                     kForward * Direction(), kRight * 1000.f);
  // Lines that don't meet, or that meet more than 10 units from the target, would send the car far
  // away, so it draws level with the target instead.
  return crosses && std::abs(crossing.x - target.x) <= kFurthestFiringPosition ? crossing.x : target.x;
}

float CONEnemyVehicleShoot::Throttle(float needX) const {
  const bool bike = _vehicle->motorcycle;
  const float sameWay = Sign(Dot(_vehicle->DirVectored(), player->Vehicle()->DirVectored()));
  const float fallback = weapons.front()->canShoot ? 0 : kCoolingFallback;
  // The sign turns the gap round when the two cars head in opposite directions. The bike's lead is
  // added afterwards and so isn't turned.
  const float gap =
      sameWay * (needX + offsetDistance - node->Position().x - fallback) + (bike ? kBikeLead : 0);

  const float speed = CarVelocity().x;
  float pace =
      _randomSpeed + gap * kPacePerUnitOfGap + (player->CarVelocity().x - speed) * kPacePerUnitOfSpeed;
  if (bike) pace = std::max(pace, kLeastBikePace);
  // Starts at 0 for a pace of -300 and nears full reverse as the pace drops: -600 gives -0.5.
  // Between -300 and 0 the car just rolls.
  if (pace < kPaceForReversing) return kPaceForReversing / pace - 1;
  // With a pace of 300 and a speed of 20 the throttle is 1 - 200 / 300, about a third. The faster
  // the car already is, the less it gets, and the test for a positive pace also prevents a
  // division by zero.
  return pace > 0 ? std::max(1 - kPacePerUnitOfSpeed * std::abs(speed) / pace, 0.f) : 0;
}

// Shies away from cars beside it, the more the nearer they are; left alone, it closes in on its target.
float CONEnemyVehicleShoot::ChooseLane() const {
  const Vec3 here = node->Position();
  float shift = 0;
  bool crowded = false;
  for (const Ref<IControllsVehicle>& car : *Vehicles) {
    const Vec3 away = here - car->CarPosition();
    if (car->Vehicle() == _vehicle || std::abs(away.x) >= kNeighbourReach) continue;
    const float closeness = std::abs(away.z) / kLaneWidth;
    // Reaches slightly further than the push below, which ends at a lane's width of 2. A car 2.05
    // units away no longer pushes, but still keeps this one from closing in and being pushed out
    // again.
    crowded = crowded || std::abs(away.z) < kCrowdedWithin;
    // A neighbour 1 unit to the side has a closeness of 0.5 and shifts the lane by 2 * (1 - 0.25)
    // = 1.5 away from it. Shifts from several cars add up, so neighbours on both sides can cancel
    // out.
    if (closeness < 1) shift += Sign(away.z) * kLaneWidth * (1 - closeness * closeness);
  }
  const bool strayed = std::abs(player->CarPosition().z - here.z) > kStrayedBeyond;
  return shift == 0 && !crowded && strayed ? player->Direction() : here.z + shift;
}

void CONEnemyVehicleShoot::FaceTheFight() {
  const Vec3 heading = _vehicle->DirVectored();
  const bool facingBack = heading.z < 0;
  const Vec3 toTarget = player->CarPosition() - node->Position();
  if (!_vehicle->motorcycle) {
    // A car only ever turns here from facing back to facing forward; bikes, below, turn both ways.
    if (facingBack && Length(toTarget) < kCarTurnsWithin) _vehicle->SetDirVectored(-heading);
    return;
  }
  // How far the target is ahead, measured along the target's own course.
  const float lead = Dot(toTarget, Cross(-player->Vehicle()->DirVectored(), kUp));
  // The two thresholds lie apart to keep the bike from flipping in every frame. It turns back once
  // the target is more than 3 units behind, and forward again only when the target has got ahead.
  if (facingBack ? lead - CarVelocity().x * Time::Delta() > 0 : lead < -kBikeTurnsBeyond) {
    _vehicle->SetDirVectored(-heading);
    MusicManager::OnBikeTalk(node->Position());
  }
}

Routine CONEnemyVehicleShoot::ShoutInTheAir() {
  float airborne = 0;
  while (true) {
    co_await EndOfFrame();
    airborne = _vehicle->OnGround() ? 0 : airborne + Time::Delta();
    if (airborne < kAirSecondsPerShout) continue;
    MusicManager::OnBikeJump();
    // Starting again from zero repeats the shout every quarter of a second for as long as the bike
    // stays in the air.
    airborne = 0;
  }
}

void CONEnemyVehicleShoot::Dead(eTypeDamage type) {
  CONEnemyVehicle::Dead(type);
  if (typeCar != eTypeShootVehicle::MotorCycle) return;
  ++ProgressCokies::Daily().motorcyclesKilled.count;
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::MotorcycleKilled)->MyValues;
}

void CONEnemyVehicleRocket::OnCreate() {
  CONEnemyVehicleShoot::OnCreate();
  const auto turnOnThePlayer = [](const Ref<ACTRocketLauncher>& launcher) {
    launcher->doNotTouch = {kEnemySide};
    launcher->lowPriority.clear();
  };
  turnOnThePlayer(rocketLauncher);
  std::ranges::for_each(addRocketLauncher, turnOnThePlayer);
}

void CONEnemyVehicleRocket::SetTarget(Ref<IControllsVehicle> target) {
  CONEnemyVehicleShoot::SetTarget(target);
  _possibleTargets.push_back(target->CarNode());
}

void CONEnemyVehicleRocket::OnFrame() {
  CONEnemyVehicleShoot::OnFrame();
  // The early return in the base hook doesn't end this one, so the timer also runs before
  // activation. It isn't capped, so a volley that is due goes off as soon as the target comes
  // within range.
  _currentCooldown += Time::Delta();
  if (_currentCooldown <= rocketCooldown || !player || std::abs(PlayerLead()) >= kRocketRange) return;
  _currentCooldown = 0;
  Start(FireVolley());
}

Routine CONEnemyVehicleRocket::FireVolley() {
  rocketLauncher->Fire(_possibleTargets, {}, 0);
  co_await Seconds(_pauseCooldonw);
  // Reads the target list after the pause, so targets added in the meantime are included.
  for (const auto& launcher : addRocketLauncher) launcher->Fire(_possibleTargets, {}, 0);
}

}  // namespace karvoss
