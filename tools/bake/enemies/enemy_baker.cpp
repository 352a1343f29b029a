// Bakes recipes/enemies into the difficulty tables of the campaign and of game plus.

#include <cmath>

#include "bake/baker.h"

namespace karvoss {
namespace {

double Rounded(double value) { return std::round(value * 10) / 10; }

// The kind with each of its figures multiplied by the factor of that name.
Json Scaled(Json kind, const Json& factors) {
  // A figure without a factor keeps its value, so an empty object changes nothing, which is how
  // the campaign table is made. A figure that has a factor but is missing from the kind becomes 0.
  factors.AllowOnly({"hp", "damage", "cooldown", "speed", "reward"});
  for (const auto& [figure, factor] : factors.Members()) {
    kind.Set(figure, kind.Or(figure, 0).AsDouble() * factor.AsDouble());
  }
  return kind;
}

Json Row(const Json& kind, const Json& recipe) {
  kind.AllowOnly({"name", "go", "hp", "damage", "cooldown", "speed", "reward"});
  Json::Array units;
  // The first unit is the kind itself, and each later one scales the unrounded level before it, so
  // rounding errors do not build up. An hp of 10 with a factor of 1.25 gives 10, 12.5, 15.6 and
  // 19.5.
  for (Json level = kind; std::ssize(units) < recipe.At("levels").AsInt();
       level = Scaled(level, recipe.At("perLevel"))) {
    Json& unit = units.emplace_back();
    for (const char* figure : {"hp", "speed", "damage", "cooldown"}) {
      unit.Set(figure, Rounded(level.Or(figure, 0).AsDouble()));
    }
  }
  return Json::Object{{"name", kind.At("name")},
                      {"go", "@Cars/Enemy/" + kind.At("go").AsString()},
                      {"reward", kind.Or("reward", 0)},
                      {"Units", std::move(units)}};
}

Json::Array AllKinds(const Json& recipe) {
  Json::Array kinds = recipe.At("kinds").Items();
  const int waypointRow = recipe.At("waypointRow").AsInt();
  if (std::ssize(kinds) > waypointRow) throw Failure("there is room for {} kinds only", waypointRow);
  // Veterans fill the rows up to the waypoint's fixed index. With 5 kinds and a waypointRow of 8,
  // rows 5 to 7 are veterans of the first three. When the originals run out, the loop goes on to
  // the veterans already added and scales those again.
  for (size_t original = 0; std::ssize(kinds) < waypointRow; ++original) {
    Json veteran = Scaled(kinds.at(original), recipe.At("veteran"));
    veteran.Set("name", veteran.At("name").AsString() + "Veteran");
    kinds.push_back(std::move(veteran));
  }
  kinds.push_back(recipe.At("waypoint"));
  return kinds;
}

std::string Table(const Json& recipe, const Json& factors) {
  Json::Array rows;
  for (const Json& kind : AllKinds(recipe)) {
    rows.push_back(Within(kind.At("name").AsString(), [&] { return Row(Scaled(kind, factors), recipe); }));
  }
  const int count = static_cast<int>(rows.size());
  return Json(Json::Object{{"type", "SCRDefficileLevel"}, {"CountItems", count}, {"Items", std::move(rows)}})
      .Dump();
}

void BakeEnemies(BakeJob& job) {
  const Json recipe = job.Recipe();
  recipe.AllowOnly({"levels", "perLevel", "veteran", "gamePlus", "kinds", "waypointRow", "waypoint"});
  job.Write("Config/CNFDefficileLevel.json", Table(recipe, Json::Object{}));
  job.Write("Config/CNFDefficileLevelGamePlus.json", Table(recipe, recipe.At("gamePlus")));
}

KV_BAKER("enemies", BakeEnemies);

}  // namespace
}  // namespace karvoss
