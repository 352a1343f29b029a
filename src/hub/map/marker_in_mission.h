#pragma once

#include "mission/task_type.h"
#include "platform/reflect/fields.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

struct MarkerInTask {
  TaskType task = TaskType::KillBoss;
  Asset<Texture> image;
  KV_RECORD(MarkerInTask, task, image);
};

// The map's markers by objective.
struct MarkerInMission {
  // A location's last mission counts as a boss, and game plus has a marker of its own for those.
  Asset<Texture> FindMarker(TaskType task, bool locationEnd) const;

  std::vector<MarkerInTask> Marker;
  Asset<Texture> imageHotSpot;  // For daily missions.
  KV_RECORD(MarkerInMission, Marker, imageHotSpot);
};

}  // namespace karvoss
