/*
 * Adds up a mission's foes, siege cars and survival waves into one count for each kind, then
 * writes that many inactive cars along with a stack of their names for each kind.
 */
#include "bake/levels/enemy_pool.h"

#include <map>

#include "platform/text/phrase.h"

namespace karvoss {
namespace {

// How many cars of each kind a mission calls for, at most, in any of its entries and waves.
std::map<std::string, int> CarsCalledFor(const MissionRecipe& mission) {
  std::map<std::string, int> counts;
  // Foes count whatever entry they first appear in, since the one scene serves all the entries.
  for (const Course::Foe& foe : mission.course.foes) ++counts[foe.kind];
  for (const Course::Siege& siege : mission.course.sieges) {
    for (const std::string& kind : siege.foes) ++counts[kind];
  }
  if (mission.IsSurvival()) {
    for (const Json& wave : mission.waves.Items()) {
      for (Phrase names(wave.AsString()); !names.AtEnd();) ++counts[names.Take()];
    }
  }
  return counts;
}

}  // namespace

std::optional<Json> WriteEnemyPool(const MissionRecipe& mission, const EnemyRows& enemies) {
  const std::map<std::string, int> counts = CarsCalledFor(mission);
  if (counts.empty()) return std::nullopt;
  Json::Array kinds;
  Json::Array cars;
  // The map keeps the kinds sorted by name, so the same mission gives the same order of stacks and
  // cars.
  for (const auto& [kind, count] : counts) {
    Json::Array stack;
    for (int i = 0; i < count; ++i) {
      // The stack refers to a car by this name, so the node and the stack must share it: two cars
      // of a kind "Van" become Van0 and Van1.
      const std::string name = fmt::format("{}{}", kind, i);
      cars.push_back(Json::Object{
          {"name", name}, {"template", "Cars/Enemy/" + enemies.TemplateOf(kind)}, {"active", false}});
      stack.push_back(Json::Object{{"GO", name}});
    }
    kinds.push_back(Json::Object{{"type", enemies.IndexOf(kind)}, {"stackGameObject", std::move(stack)}});
  }
  return Json::Object{{"name", "EnemyPool"},
                      {"CarPoolEnemy", Json::Object{{"Pool", std::move(kinds)}}},
                      {"children", std::move(cars)}};
}

}  // namespace karvoss
