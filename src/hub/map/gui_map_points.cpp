/*
 * Turns a mission's saved state into the look of its point on the map. The base binds the mission,
 * sets the pictures and lets the new-mission animation play, and the derived classes then add what
 * differs for standard missions and survival. The look is worked out during Initialization;
 * afterwards SelectedPoint changes the highlight alone.
 */
#include "hub/map/gui_map_points.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/config/scr_substitute_blue_print.h"
#include "hub/map/marker_in_mission.h"
#include "hub/widgets/gui_difficulty_indicator.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kLockedAlpha = 0.75f;

// Merely disabling it would freeze the point in mid-motion.
void SetPlaying(Animator& animator, bool playing) {
  if (!playing) animator.Rebind();
  animator.SetEnabled(playing);
}

}  // namespace

KV_REGISTER(GUIMapPointBase, GUIMapPointStandart, GUIMapPointDeathMatch);

void GUIMapPointBase::OnStart() {
  _btn->onClick += {this, [this] { OnClickToPoint(mission_); }};
}

void GUIMapPointBase::Initialization(const Mission& mission) {
  mission_ = mission;
  node->SetActive(true);
  _taskGiver->picture = ConfigLoader::AvatarsMap()->FindTexture(mission.task->taskGiver);
  _pointType->picture =
      ConfigLoader::MarkerMission()->FindMarker(mission.task->task, mission.task->endLocation);
  _nameMission->text = mission.task->indexMapNumber;
  // New means activated but not yet open, so the animation stops once the mission is taken.
  SetPlaying(*_newMission, Save().activatedLevel && !Save().isOpen);
}

void GUIMapPointBase::SelectedPoint(bool selected) { SetPlaying(*_activeMission, selected); }

void GUIMapPointStandart::Initialization(const Mission& mission) {
  GUIMapPointBase::Initialization(mission);
  // Either flag is enough to unlock the point: an open mission that is no longer activated can
  // still be clicked.
  const bool isLocked = !Save().activatedLevel && !Save().isOpen;
  _taskGiver->node->SetActive(Save().activatedLevel);
  // Here activation alone is enough for the highlight, while SelectedPoint() without an argument
  // also asks for an open mission.
  SelectedPoint(Save().activatedLevel);
  _btn->interactable = !isLocked;
  if (_canvasGroup) _canvasGroup->alpha = isLocked ? kLockedAlpha : 1;
  _difficulty->SetDifficulty(Save().rewardBluePrint);
  if (isLocked && _parentCarBlueprint) InitializationRewardBlueprint(*mission.task);
}

void GUIMapPointStandart::InitializationRewardBlueprint(const SCRTasksRelations::TaskItem& task) {
  // Shows the first reward that is a car's blueprint and needs no substitute, and ignores the
  // rest.
  for (const KVRewards::Reward& reward : task.rewardInSalon) {
    if (!KVRewards::CarOfBlueprint(reward.TypeReward) ||
        SCRSubstituteBluePrint::NeedChangeType(reward.TypeReward))
      continue;
    _parentCarBlueprint->SetActive(true);
    _carBlueprint->picture = SCRMapBlueprintConfig::Instance()->GetTexture(reward.TypeReward);
    return;
  }
}

void GUIMapPointDeathMatch::Initialization(const Mission& mission) {
  GUIMapPointBase::Initialization(mission);
  SelectedPoint();
}

}  // namespace karvoss
