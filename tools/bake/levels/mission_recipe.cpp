/*
 * Reads a mission recipe and the enemy table. FromJson takes the keys it knows out of the JSON one
 * by one, and what remains becomes the mission's task row. EnemyRows turns the names of enemies
 * into row numbers, which the level file, the scene and the pool use as types.
 */
#include "bake/levels/mission_recipe.h"

#include <algorithm>

#include "platform/log/log.h"

namespace karvoss {
namespace {

Json TakeOr(Json& json, std::string_view name, Json fallback) {
  return json.Find(name) ? json.Take(name) : fallback;
}

Json TakeRequired(Json& json, std::string_view name) {
  if (!json.Find(name)) throw Failure("\"{}\" is missing", name);
  return json.Take(name);
}

// The order decides when several apply: an arena with a stolen car is still "Survival", and a
// stolen car goes before routes.
const char* UsualFrame(const MissionRecipe& mission) {
  if (mission.IsSurvival()) return "Survival";
  if (mission.course.stolenCar) return "Theft";
  return mission.course.routes.empty() ? "Race" : "Evasion";
}

}  // namespace

MissionRecipe MissionRecipe::FromJson(Json json) {
  // Initializers run in order, so hasTrack looks for the track before the last one takes it out.
  MissionRecipe mission{.scene = TakeRequired(json, "scene").AsString(),
                        .look = TakeRequired(json, "look").AsString(),
                        .hasTrack = json.Find("track") != nullptr,
                        .level = TakeOr(json, "level", 1).AsInt(),
                        .entries = TakeOr(json, "entries", 4).AsInt(),
                        .amounts = json.Take("amounts"),
                        .waves = json.Take("waves"),
                        .course = Course::FromJson(TakeOr(json, "track", Json::Array{}))};
  // Set afterwards because the usual frame depends on the finished course.
  mission.frame = TakeOr(json, "frame", UsualFrame(mission)).AsString();
  mission.row = std::move(json);
  return mission;
}

float MissionRecipe::AmountOf(const Course::Pickup& pickup) const {
  // An amount of 0 on the pick-up still counts as its own; the mission's amounts serve only when
  // it has none.
  return pickup.amount ? *pickup.amount : amounts.At(pickup.kind).AsFloat();
}

EnemyRows::EnemyRows(const Json& table) {
  for (const Json& row : table.At("kinds").Items()) {
    names_.push_back(row.At("name").AsString());
    templates_.push_back(row.At("go").AsString());
  }
}

// Positions count from 0 in table order, so reordering the table changes the numbers in all baked
// files. The first of two equal names wins.
int EnemyRows::IndexOf(const std::string& name) const {
  const auto found = std::ranges::find(names_, name);
  if (found == names_.end()) throw Failure("the enemy table has no row \"{}\"", name);
  return int(found - names_.begin());
}

}  // namespace karvoss
