// Starting, driving and asking about missions.
#include "core/app/man_game_manager.h"
#include "mission/modes/tutorial_manager.h"
#include "tool/play/autopilot.h"
#include "tool/play/script.h"
#include "vehicles/enemies/enemy_controller_base.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// The time RunAutopilot allows when the script gives none.
constexpr double kLongestMission = 300;  // Seconds.

// The last that ran; it can be read until the next scene is loaded.
Ref<MANBaseManager> lastMission;

// Remembers the running mission at every call and falls back to the last one when there is none,
// so that results can be asked for after it ends. Throws once that one is no longer readable.
MANBaseManager& Mission() {
  if (MANBaseManager::Instance()) lastMission = MANBaseManager::Instance();
  if (!lastMission.Readable()) throw Failure("no mission is running");
  return *lastMission;
}

// A word that is no name of the enum stays in place for the next reader, and the fallback is
// returned, which makes the word optional.
template <NamedEnum E>
E TakeEnum(Words& words, E fallback) {
  for (const E value : EnumValues<E>()) {
    if (words.Skip(EnumName(value))) return value;
  }
  return fallback;
}

// A mission that needs a car the player cannot take now opens the garage on that car instead, as it would for
// a player; the command then waits until the garage is there.
void StartMission(Words& words) {
  const int id = TruncateToInt(words.Number());
  if (Autopilot::StartMission(id, TakeEnum(words, LevelType::normal))) {
    // Kept now, so that a query can still reach this mission if it ends before anything else asks
    // for it.
    lastMission = MANBaseManager::Instance();
  } else if (MANGameManager::CurrentState() != MANGameManager::eStates::Garage) {
    throw Failure("mission {} does not start", id);
  } else if (!Playthrough::WaitUntil([] { return !MANGameManager::transiting; })) {
    throw Failure("mission {} sent the player to the garage, which does not open", id);
  }
}

void RunAutopilot(Words& words) {
  Autopilot pilot(TakeEnum(words, Autopilot::Style::Fighter));
  // Taken off the end before the seconds are read: `autopilot GasOnly 60 to 500` leaves 60 for
  // NumberOr, and `autopilot to 500` leaves nothing. Without a goal the infinite one is never
  // reached, so the time or the mission's end decides.
  const double goal = words.TakeTrailing("to", kInfinity);
  const double seconds = words.NumberOr(kLongestMission);
  const auto hasArrived = [&] { return Mission().playerControlls->CarPosition().x >= goal; };
  pilot.Drive(seconds, hasArrived);
}

Json Result(Words&) {
  // The cast to a reference throws std::bad_cast if the mission is not a race.
  const auto& result = dynamic_cast<MANRaceManager&>(Mission()).Result();
  return result ? fmt::format("{} {}", result->won ? "won" : "lost", EnumName(result->reason)) : "none";
}

Json CarFigure(Words& words) {
  const CONPlayerControlls& car = *Mission().playerControlls;
  const Json figures =
      Json::Object{{"x", car.CarPosition().x},       {"speed", car.CarVelocity().x}, {"health", car.Health()},
                   {"fuel", car.benzineCapacity},    {"rockets", car.Rockets()},     {"name", car.node->name},
                   {"booster-health", car.boosterHp}};
  return figures.At(words.Text());
}

void SetCarFigure(Words& words) {
  CONPlayerControlls& car = *Mission().playerControlls;
  if (words.Skip("fuel")) {
    car.benzineCapacity = float(words.Number());
  } else if (words.Skip("health")) {
    // Passes the difference as damage, not the wanted health: from 80, `set-car health 30` deals
    // 50.
    car.SetDamage(car.Health() - float(words.Number()), eTypeDamage::None);
  } else if (words.Skip("immortal")) {
    // Takes no value, and no word of this command switches it back.
    car.immortal = true;
  }
}

Json ShownTip(Words&) {
  const auto tip = dynamic_cast<MANTutorialManager&>(Mission()).ShownTip();
  return tip ? EnumName(*tip) : "none";
}

// The whole path of the enemy that the player's gun is on, or none.
Json AimedEnemy(Words&) {
  for (const auto& enemy : Mission().enemyManager->AllEnemies()) {
    // The leading slash makes OnScreen match the path from a root, so another node with the same
    // ending is not matched as well.
    if (enemy->AimTarget()) return "/" + enemy->node->Path();
  }
  return "none";
}

KV_SCRIPT_COMMAND("mission", &StartMission);
KV_SCRIPT_COMMAND("autopilot", &RunAutopilot);
KV_SCRIPT_COMMAND("set-car", &SetCarFigure);
KV_SCRIPT_QUERY("car", &CarFigure);
KV_SCRIPT_QUERY("result", &Result);
KV_SCRIPT_QUERY("tip", &ShownTip);
KV_SCRIPT_QUERY("kills", [](Words&) -> Json { return dynamic_cast<MANRaceManager&>(Mission()).kills; });
KV_SCRIPT_QUERY("enemies", [](Words&) -> Json { return Mission().enemyManager->CountEnemies(); });
KV_SCRIPT_QUERY("aimed", &AimedEnemy);
KV_SCRIPT_QUERY("entry", [](Words&) -> Json { return MANBaseManager::difficulty; });
// Instance is checked first, because Mission() alone would answer for the last mission or throw
// when there is none.
KV_SCRIPT_QUERY("under-way",
                [](Words&) -> Json { return MANBaseManager::Instance() && Mission().IsUnderWay(); });

}  // namespace
}  // namespace karvoss
