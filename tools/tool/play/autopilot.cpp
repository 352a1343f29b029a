/*
 * Plays a mission by pressing keys and tapping buttons. StartMission loads a level and waits until
 * its managers exist; Drive then loops, answering a window if one is open and steering otherwise,
 * with one game step per turn. Steering keeps a set of held keys and the time of each key's last
 * press, so that it can state its wishes anew each frame. A car that falls or makes no headway
 * throws Failure; otherwise Drive reports how the race stands when it stops.
 */
#include "tool/play/autopilot.h"

#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "mission/modes/endless_match.h"
#include "mission/modes/tutorial_manager.h"
#include "platform/input/input.h"
#include "platform/scene/search.h"
#include "tool/play/on_screen.h"
#include "tool/play/playthrough.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"
#include "vehicles/player/support_controller.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

using GameState = MANGameManager::eStates;
using Objective = MANTaskManager::eTypeTask;

constexpr float kSight = 22;           // Units; about as far as a player sees.
constexpr float kLastStretch = 45;     // Units before the finish.
constexpr float kStuckSeconds = 40;    // Longer than any gate stays shut.
constexpr float kLowestGround = -120;  // Units.
constexpr float kFuelToFinish = 2.5f;

// The player manager is tested too because steering goes through it from the first frame.
bool HasBegun() {
  return !MANGameManager::transiting && MANBaseManager::Instance() &&
         MANBaseManager::Instance()->playerManager;
}

// Without an escort it returns the largest int, which drops out of the minimum in Drive. A car at
// 80% with an escort at 45 of 60 is reported as 75%.
int EscortPercent(const MANPlayerManager& side) {
  const CONSupportController* escorted = side.support.Readable();
  return escorted ? TruncateToInt(escorted->Health() / escorted->MaxHealth() * 100)
                  : std::numeric_limits<int>::max();
}

void TapIfOffered(const char* button) {
  if (const std::optional<Vec2> point = OnScreen::TapPoint(button)) Playthrough::TapAt(*point);
}

}  // namespace

// Waits out a running transition before loading. Returns false if a wait fails or the level is
// refused.
bool Autopilot::StartMission(int id, LevelType type) {
  const auto isSettled = [] { return !MANGameManager::transiting; };
  if (!Playthrough::WaitUntil(isSettled) || !MANLevelBuilder::LoadLevel(id, type, false)) return false;
  if (!Playthrough::WaitUntil(HasBegun)) return false;
  // On a new profile the consent question still covers the screen.
  if (OnScreen::IsVisible("Consent/Yes")) Playthrough::Tap("Consent/Yes");
  return true;
}

// Keys still held would otherwise stay down in the input feed for whatever runs next.
Autopilot::~Autopilot() {
  for (const Key key : held_) InputFeed::KeyUp(key);
}

// Stops at a verdict, at the time limit or when enough returns true; an empty enough is skipped.
Autopilot::Report Autopilot::Drive(double seconds, const std::function<bool()>& enough) {
  if (!Playthrough::WaitUntil(HasBegun)) throw Failure("no mission is running");
  mission_ = MANBaseManager::Instance();
  for (const double end = Time::Real() + seconds; !IsOver() && Time::Real() < end && !(enough && enough());) {
    // A frame spent on a window does no steering, and keys held before it stay down.
    if (!AnswerWindows()) Steer();
    Playthrough::Step();
  }
  const Ref<MANRaceManager> race = mission_.As<MANRaceManager>();
  if (!race.Readable()) return {};
  return {
      .verdict = race->Result(),
      .seconds = race->TimeElapsed(),
      .kills = race->kills,
      .coins = TruncateToInt(race->moneyEarned) + race->moneyComboKill,
      .healthPercent = std::min(race->playerControlls->GetPercentHp(), EscortPercent(*race->playerManager)),
      .fuelPercent = race->playerControlls->GetPercentFuel()};
}

bool Autopilot::IsOver() const {
  const Ref<MANRaceManager> race = mission_.As<MANRaceManager>();
  return !mission_ || MANGameManager::transiting || (race && race->Result());
}

// Returns true when it has dealt with a window. A revive is accepted while none has been used;
// after that, Escape turns it down.
bool Autopilot::AnswerWindows() {
  constexpr float kReadingSeconds = 0.5f;
  const GameState state = MANGameManager::CurrentState();
  if (state == GameState::BriefGame) {
    // The first briefing insists on its free boosters.
    for (const char* button : {"Slot1/Take", "Slot2/Take", "Slot3/Take", "Briefing/Start"})
      TapIfOffered(button);
    return true;
  }
  if (state == GameState::Revive && ProgressCokies::progressGame().usedRevives == 0) {
    TapIfOffered("Revive/Free");
    return true;
  }
  // Stopped time means a dialogue, except in a tutorial, where Steer follows the tip instead.
  const bool isHeldByDialogue = Time::Scale() <= kSmallestPositive && !mission_.As<MANTutorialManager>();
  if (state != GameState::Revive && !isHeldByDialogue) return false;
  Press(Key::Escape, kReadingSeconds);
  return true;
}

void Autopilot::Steer() {
  const Ref<MANTutorialManager> tutorial = mission_.As<MANTutorialManager>();
  if (tutorial && tutorial->ShownTip()) return FollowTip();
  // Parked waits all the time, Fighter while kills are worth waiting for, and GasOnly not at all.
  const bool waits = style_ == Style::Parked || (style_ == Style::Fighter && ShouldWaitForKills());
  Hold(Key::Up, !waits);
  // Brakes until the forward speed is down to 1, then lets go of the key.
  Hold(Key::Down, waits && style_ == Style::Fighter && mission_->playerControlls->CarVelocity().x > 1);
  // Waiting is not being stuck, so it sets back the clock that WatchProgress reads next.
  if (waits) farthestAt_ = Time::Now();
  WatchProgress();
  if (style_ != Style::Fighter || !mission_->IsUnderWay()) return;
  TurnTurret();
  // In a tutorial, rockets are left to the tips.
  if (tutorial) return;
  FireRocket();
  // Nitro would leave an ally, or the cars that are to be destroyed, behind.
  const Objective objective = MANBaseManager::task->task;
  const bool isRace = objective == Objective::ToFinish || objective == Objective::Time;
  if (isRace && mission_.As<MANRaceManager>()->IsNitroReady()) Press(Key::Space, 1);
}

// Needs a shown tip, which Steer has checked. Gas and brake are let go unless the tip asks for
// them.
void Autopilot::FollowTip() {
  using Tip = TRGTutorial::eTypeTutorialTip;
  const Tip tip = *mission_.As<MANTutorialManager>()->ShownTip();
  Hold(Key::Up, tip == Tip::Acceleration);
  Hold(Key::Down, tip == Tip::BrakeSpeed);
  if (tip == Tip::ChangeWeapon) Press(Key::Z, 1);
  if (tip == Tip::Rocket) Press(Key::X, 1);
}

// Before the finish it lets the remaining enemies come, while there are kills to make and fuel to spare.
bool Autopilot::ShouldWaitForKills() const {
  const Ref<MANRaceManager> race = mission_.As<MANRaceManager>();
  if (!race || !race->IsUnderWay() || race->playerControlls->benzineCapacity < kFuelToFinish) return false;
  const SCRTasksRelations::TaskItem& task = *MANBaseManager::task;
  const bool wantsKills = (MANTaskManager::CountsKills(task.task) && race->kills < task.needValue) ||
                          task.task == Objective::KillBoss;
  const float x = race->playerControlls->CarPosition().x;
  const auto isInSight = [x](const Ref<CONEnemyControllerBase>& enemy) {
    return std::abs(enemy->node->Position().x - x) < kSight;
  };
  // With the finish at 500 and the car at 460, 40 units remain, fewer than 45, so it waits if an
  // enemy is within 22 units.
  return wantsKills && std::ranges::any_of(race->enemyManager->AllEnemies(), isInSight) &&
         FindTagged("Finish")->Position().x - x < kLastStretch;
}

void Autopilot::TurnTurret() {
  constexpr float kReactionSeconds = 0.6f;
  const CONPlayerControlls& car = *mission_->playerControlls;
  // Keeps the sign of the distance: enemies at -8 and 15 give -8, so the turret should face back.
  // With none in sight it stays positive and the turret faces forward.
  float nearest = kSight;
  for (const Ref<CONEnemyControllerBase>& enemy : mission_->enemyManager->AllEnemies()) {
    const float lead = enemy->node->Position().x - car.CarPosition().x;
    if (std::abs(lead) < std::abs(nearest)) nearest = lead;
  }
  const bool isBusy = std::ranges::any_of(
      car.Weapons(), [](const Ref<ACTWeapon>& weapon) { return bool(weapon->CurrentTarget()); });
  // The key switches between front and back, so the rest between presses keeps it from flipping
  // again on the next frame. A weapon that has a target is not turned away.
  if (!isBusy && (nearest < 0) != car.WatchingBack()) Press(Key::Z, kReactionSeconds);
}

// Rockets are for what a rocket does not overkill.
void Autopilot::FireRocket() {
  const CONPlayerControlls& car = *mission_->playerControlls;
  const Ref<Node> target = car.Weapons().at(0)->CurrentTarget();
  const Ref<CONDamageActor> enemy = target ? target->Get<CONDamageActor>() : nullptr;
  // At a damage of 100, enemies with more than 80 health are worth a rocket.
  if (enemy && car.Rockets() > 0 && enemy->Health() > car.Damage() * 0.8f) Press(Key::X, 2);
}

void Autopilot::WatchProgress() {
  const Vec3 place = mission_->playerControlls->CarPosition();
  if (place.y < kLowestGround) throw Failure("the car has fallen out of the world at x = {:.0f}", place.x);
  // Progress means more than 1 unit beyond the farthest point so far: from 100, a car at 100.8
  // gains nothing, nor does one that rolls back and returns. An endless match is exempt.
  if (place.x > farthest_ + 1 || mission_.As<MANEndlessMatch>()) {
    farthest_ = place.x;
    farthestAt_ = Time::Now();
  }
  if (Time::Now() - farthestAt_ > kStuckSeconds) throw Failure("the car is stuck at x = {:.0f}", place.x);
}

// The set lets through changes only, so calling this each frame sends one key down and later one
// key up.
void Autopilot::Hold(Key key, bool held) {
  if (held && held_.insert(key).second) InputFeed::KeyDown(key);
  if (!held && held_.erase(key) > 0) InputFeed::KeyUp(key);
}

// The first press of a key goes through at once; later ones are dropped until its rest has passed.
// Each key has its own rest.
void Autopilot::Press(Key key, float restSeconds) {
  const auto [last, isFirst] = pressedAt_.try_emplace(key, Time::Real());
  if (!isFirst && Time::Real() - last->second < restSeconds) return;
  last->second = Time::Real();
  InputFeed::KeyDown(key);
  InputFeed::KeyUp(key);
}

}  // namespace karvoss
