// What happens when the player's car runs out of health.

#include "core/app/man_game_manager.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/scene/over_time.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/player/playable_vehicle_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {
namespace {

constexpr float kFullSpeed = MANBaseManager::MAXTIMESCALE;
constexpr float kSlowestTimeScale = 0.1f;
// From a scale of 1 down to 0.1 this takes 0.9 / 0.5 = 1.8 seconds.
constexpr float kSlowingPerSecond = 0.5f;  // Of real time.
constexpr float kEaseBackSeconds = 0.35f;
constexpr float kImmortalSeconds = 1;
constexpr int kReviveRockets = 3;

// Undoes what OnHpEnd showed on the car.
void HideWreck(const CONPlayerControlls& car) {
  if (car.skinner) car.skinner->SetDestroySkinner(false);
}

}  // namespace

// The first loss of health in a mission starts the slow-down that leads to the offer; a later one,
// or any while revives are disabled, kills at once. The handle in startRevive lets a pick-up or
// the finish cancel the wait.
void MANPlayerManager::OnEndHp() {
  const bool mayRevive = playerRevives == 0 && !disableRevive;
  playerUseRevive = playerControlls->playerUseRevive = mayRevive && playerRevive;
  if (!mayRevive) return playerControlls->Dead(eTypeDamage::None);

  startRevive = Start(SlowDown());
  reviveStarted_ = true;
  MANBaseManager::PlayerBooster += {this, &MANPlayerManager::OnReviveHelpsBooster};
  _playable->blockControlls = true;
  ++playerRevives;
}

Routine MANPlayerManager::SlowDown() {
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  // Ends on an exact match, which Clamp provides by returning the bound itself.
  while (mission->TimeScale() != kSlowestTimeScale) {
    const float slower = mission->TimeScale() - kSlowingPerSecond * Time::UnscaledDelta();
    // While the game stands still the slow-down waits, although real time goes on.
    if (Time::Scale() != 0) mission->SetTimeScale(Clamp(slower, kSlowestTimeScale, 1.f));
    co_await EndOfFrame();
  }
  playerRevive();
}

void MANPlayerManager::StopWaitingForBooster() { MANBaseManager::PlayerBooster.RemoveOwnedBy(this); }

// Common end of the offer, whether a pick-up saved the car or the player decided. OnRevive also
// allows an empty tank to be reported again.
void MANPlayerManager::EndReviveOffer() {
  StopWaitingForBooster();
  playerUseRevive = playerControlls->playerUseRevive = false;
  playerControlls->OnRevive();
}

void MANPlayerManager::OnReviveHelpsBooster() {
  // Being saved by a pick-up does not use up the mission's revive.
  playerRevives = 0;
  EndReviveOffer();
  // Must stop before EaseBack starts, as both set the time scale and would pull it in opposite
  // directions.
  startRevive.Stop();
  MANGameManager::StateChange(MANGameManager::eStates::Game);
  Start(EaseBack());
  HideWreck(*playerControlls);
  _playable->blockControlls = false;
  if (const auto hud = LogicHUDController::Instance()) hud->OnHpBoosterInRevive();
}

Routine MANPlayerManager::EaseBack() {
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  const float from = mission->TimeScale();
  // The duration counts game time, which itself still runs slowly at the beginning, so the ramp
  // takes longer than 0.35 real seconds.
  co_await OverTime(kEaseBackSeconds, [=](float t) { mission->SetTimeScale(Lerp(from, kFullSpeed, t)); });
  SetImmortal(false);
  mission->SetTimeScale(kFullSpeed);
}

void MANPlayerManager::ReviveDecide(bool isUse) {
  EndReviveOffer();
  MANBaseManager::Instance()->SetTimeScale(kFullSpeed);
  SetImmortal(false);  // An immortal car would not heal either.
  if (isUse) {
    Resurrect();
  } else {
    playerControlls->Dead(eTypeDamage::None);
  }
}

void MANPlayerManager::Resurrect() {
  CONPlayerControlls& car = *playerControlls;
  // Negative damage heals, here by the whole maximum.
  car.SetDamage(-car.MaxHealth(), eTypeDamage::None);
  car.boosterHp = car.startHpBoost;
  // May overfill for a moment; BurnFuel cuts it back to the full tank, so 200 left of 1000 becomes
  // 1200 and then 1000.
  car.benzineCapacity += car.startCapacity;
  car.SetRockets(car.Rockets() + kReviveRockets);
  HideWreck(car);
  Start(StayImmortalBriefly());
  _playable->blockControlls = false;
}

// Ends with immortality off, even if something else switched it on in the meantime.
Routine MANPlayerManager::StayImmortalBriefly() {
  SetImmortal(true);
  co_await Seconds(kImmortalSeconds);
  SetImmortal(false);
}

void MANPlayerManager::OnReviveStopFinish() {
  StopWaitingForBooster();
  startRevive.Stop();
  if (const auto hud = LogicHUDController::Instance(); hud && hud->ActiveRevive()) {
    // With the offer on screen, the display settles it; otherwise only the time scale needs
    // restoring.
    hud->ReviveFinishOk(true);
  } else if (reviveStarted_) {
    MANBaseManager::Instance()->SetTimeScale(kFullSpeed);
  }
}

// PlayerBooster is static and outlives this component, so a subscription left behind would call
// into a destroyed object.
void MANPlayerManager::OnDestroy() { StopWaitingForBooster(); }

}  // namespace karvoss
