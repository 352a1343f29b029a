/*
 * Passes the hub's requests on to its windows and panels. Briefing details go straight to the
 * briefing window, while map requests go to whichever of two maps matches the PlayGamePlus flag of
 * the saved progress.
 */
#include "hub/visible_cross_menu.h"

#include "core/save/progress_game.h"
#include "events/daily_missions/gui_week_game_tasks.h"
#include "hub/map/gui_briefing_window.h"
#include "hub/map/gui_map_controller_base.h"
#include "platform/ui/controls/ui_button.h"
#include "services/windows/gui_cloud_save.h"
#include "services/windows/gui_reward_video_window.h"

namespace karvoss {

KV_REGISTER(VisibleCrossMenu);

void VisibleCrossMenu::SetBriefing(bool show, int id, Callback<> onClose,
                                   MANLevelBuilder::ETypeConfigLevel type) {
  briefWindow->SetActive(show);
  // Hiding runs these lines too, so it also replaces the callback, type and mission id of the last
  // showing.
  briefWindow->onClose = std::move(onClose);
  briefWindow->typeLevel = type;
  briefWindow->SetLevelMision(id);
}

void VisibleCrossMenu::SetChangeStateMap(bool open, const std::string& blueprint, int idMission) {
  if (!open) return MapInPlay()->Close();
  MapInPlay()->Initialization(blueprint);
  // The task is selected only after the map is initialised. The sentinel is -1, so mission 0 can
  // still be selected.
  if (idMission != kNoMission) MapInPlay()->SelectedTask(idMission);
}

void VisibleCrossMenu::SetVisibleSetting(bool visible) {
  if (SettingPanel) SettingPanel->SetActive(visible);
}

void VisibleCrossMenu::SetVisibleBar(bool visible) {
  if (BarElement) BarElement->SetActive(visible);
}

Ref<GUIMapControllerBase> VisibleCrossMenu::MapInPlay() const {
  // Read at each call, so once the flag changes, a map opened earlier is reached through OtherMap.
  return ProgressCokies::progressGame().PlayGamePlus ? MapGamePlus : MapStandart;
}

}  // namespace karvoss
