/*
 * Picks a map marker by objective. The end of a location replaces the objective before the game
 * plus check, so it gets that marker too; an objective without an entry gives null.
 */
#include "hub/map/marker_in_mission.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/save/progress_game.h"

namespace karvoss {

Asset<Texture> MarkerInMission::FindMarker(TaskType task, bool locationEnd) const {
  if (locationEnd) task = TaskType::KillBoss;
  if (task == TaskType::KillBoss && ProgressCokies::progressGame().PlayGamePlus)
    return ConfigLoader::GamePlusMarker()->GamePlusMapMarker;
  const auto marker = FindBy(Marker, &MarkerInTask::task, task);
  return marker ? marker->image : nullptr;
}

}  // namespace karvoss
