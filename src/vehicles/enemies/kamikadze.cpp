/*
 * Runs a car through two alternating phases, switched by one flag. In the first it overtakes the
 * player through free lanes; once far enough ahead it turns about and drives at the player, and a
 * miss turns it about again. `OnFrame` picks the phase after the base class's frame, and the phase
 * sets the lane. Contact does damage only during the charge.
 */
#include "vehicles/enemies/kamikadze.h"

#include "audio/music_manager.h"
#include "core/helpers/helpers.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {
namespace {

// Along the track, from the player.
constexpr float kJoinsLaneAhead = 5;
constexpr float kTurnsAhead = 13;
constexpr float kMissedBehind = 2;

constexpr float kStrayedBeyond = 3;
constexpr float kSkidSeconds = 1;

}  // namespace

KV_REGISTER(CONEnemyVehicleKamikadze);

void CONEnemyVehicleKamikadze::Engage() {
  SetMaxSpeed(player->MaxSpeed() * _coofAcceleration);
  SetDirection(player->Direction());
  _vehicle->useForce = true;
  MusicManager::OnTalkKamikadze();
}

void CONEnemyVehicleKamikadze::OnFrame() {
  if (!activated) return;
  CONEnemyVehicle::OnFrame();
  _vehicle->Accelerate(1);
  if (player) _kamikadze ? Charge() : RaceAhead();
}

void CONEnemyVehicleKamikadze::Charge() {
  SetDirection(player->Direction());
  // The lead is positive while the player is further along the track, so 3 here means that the car
  // has driven past.
  if (PlayerLead() <= kMissedBehind) return;
  TurnAbout();
  MusicManager::OnTalkKamikadze();
  GoToPlayerDirection = false;
}

void CONEnemyVehicleKamikadze::RaceAhead() {
  // Once set, this holds until a missed charge clears it, so dropping back to 4 ahead does not
  // return the car to choosing lanes.
  if (-PlayerLead() > kJoinsLaneAhead) GoToPlayerDirection = true;
  GoToPlayerDirection ? SetDirection(player->Direction() + OffsetPlayerDirection) : ChooseLane();
  if (-PlayerLead() <= kTurnsAhead) return;
  TurnAbout();
  Start(Skid());
}

void CONEnemyVehicleKamikadze::ChooseLane() {
  // The place it reaches in one second at its present speed, in its target lane.
  const Vec3 soon{node->Position().x + CarVelocity().x, node->Position().y, Direction()};
  const float stray = Direction() - player->Direction();
  if (std::abs(stray) > kStrayedBeyond) {
    // A stray of 4 asks for one lane in the negative direction, back towards the player.
    CheckSidePositions(soon, -Sign(stray) * kLaneWidth);
  } else if (IsLaneBlocked(Direction()) && !CheckSidePositions(soon, -kLaneWidth)) {
    CheckSidePositions(soon, kLaneWidth);
  }
}

void CONEnemyVehicleKamikadze::TurnAbout() {
  // The flag flips at once, so the next frame runs the other phase while the turn is still going
  // on.
  _kamikadze = !_kamikadze;
  Start(TurnTo(-_vehicle->DirVectored(), {.frontGrip = 20, .looseness = 4, .seconds = 0.5f}));
}

Routine CONEnemyVehicleKamikadze::Skid() {
  SetSideGrip(Axle::Rear, 0);
  co_await Seconds(kSkidSeconds);
  SetSideGrip(Axle::Rear, 1);
}

void CONEnemyVehicleKamikadze::OnCollisionEnter(const Collision& collision) {
  const Ref<Node> hit = collision.other->node;
  if (!_kamikadze || !(Helpers::HasParentTag(kPlayerSide, hit) || Helpers::HasParentTag(kSupportSide, hit)))
    return;
  // The type `None` keeps its own suicide out of the counters in `Dead`.
  SetDamage(MaxHealth(), eTypeDamage::None);
  if (const auto victim = hit->GetInParents<IDamageItem>())
    victim->SetDamage(_damageSuicide, eTypeDamage::Ram);
}

void CONEnemyVehicleKamikadze::Dead(eTypeDamage type) {
  CONEnemyVehicle::Dead(type);
  if (type == eTypeDamage::None) return;
  ++ProgressCokies::Daily().kamikadzeKilled.count;
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::KamikadzeKilled)->MyValues;
}

}  // namespace karvoss
