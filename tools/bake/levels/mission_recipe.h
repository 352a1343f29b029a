#pragma once

#include <string>
#include <vector>

#include "bake/levels/course.h"

namespace karvoss {

// One mission of a recipe: what the baker builds from, and the rest, which goes into the task row.
struct MissionRecipe {
  std::string scene;  // Names the scene and the level file.
  std::string frame;  // The template with the mission manager, the camera and the pools.
  std::string look;
  bool hasTrack = false;  // Without one, the row plays the scene of another mission.
  int level = 1;          // Of the enemies in the first entry.
  int entries = 4;
  Json amounts;  // What a pick-up holds when its beat does not say, by kind.
  Json waves;
  Course course;
  Json row;

  static MissionRecipe FromJson(Json json);

  bool IsSurvival() const { return !waves.IsNull(); }
  float AmountOf(const Course::Pickup& pickup) const;
};

// The rows of the enemy table, by name.
class EnemyRows {
 public:
  explicit EnemyRows(const Json& table);
  int IndexOf(const std::string& name) const;
  // Its template under Cars/Enemy/.
  const std::string& TemplateOf(const std::string& name) const {
    return templates_.at(size_t(IndexOf(name)));
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> templates_;
};

}  // namespace karvoss
