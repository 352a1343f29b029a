/*
 * Shows the saloon's givers according to the missions in play. Initialization hides them all, then
 * the mission and reward passes bring back those that are needed, both through Present.
 * Initialization therefore has to run first, or it would hide what the passes have shown. Nothing
 * is remembered between calls: each pass reads the mission saves afresh.
 */
#include "hub/unwired/saloon_task_controllers.h"

namespace karvoss {
namespace {

using Indication = GUISaloonTaskGiverInfo::ETypeIndication;

// True from the moment the reward is won until the prize is taken.
bool RewardWaits(const Mission& mission) {
  return mission.save->winRewardSalon && !mission.save->tookThePrize;
}

}  // namespace

KV_REGISTER(GUISaloonTaskControllerBase, GUISaloonTaskControllerTaskRelations);

Ref<GUISaloonTaskGiverInfo> GUISaloonTaskControllerBase::GetTaskGiver(int id) const {
  // The first giver with the id wins, and an unknown id gives null.
  const auto found =
      std::ranges::find(_taskGiver, id, [](const auto& giver) { return giver->IdTaskGiver(); });
  return found == _taskGiver.end() ? nullptr : *found;
}

void GUISaloonTaskControllerTaskRelations::Initialization() {
  for (const auto& giver : _taskGiver) {
    giver->ShowIndication(Indication::disableAll);
    giver->node->SetActive(false);
  }
}

void GUISaloonTaskControllerTaskRelations::InitializationMissions() {
  for (const Mission& mission : Campaign::MissionsInPlay()) {
    if (!mission.save->activatedLevel || mission.task->task == TaskType::DeatchMatch) continue;
    // A mission already open still brings its giver into the saloon, only without the new-mission
    // mark.
    if (!Present(mission, mission.save->isOpen ? Indication::disableAll : Indication::newMission)) {
      Log::Error("Task giver null, id Task giver {}", mission.task->taskGiver);
    }
  }
}

void GUISaloonTaskControllerTaskRelations::InitializationReward() {
  for (const Mission& mission : Campaign::MissionsInPlay()) {
    if (!RewardWaits(mission) || mission.task->task == TaskType::DeatchMatch) continue;
    if (!Present(mission, Indication::reward))
      Log::Error("Reward task giver null, id task giver {}", mission.task->taskGiver);
  }
}

bool GUISaloonTaskControllerTaskRelations::CheckReward() const {
  return std::ranges::any_of(Campaign::MissionsInPlay(), RewardWaits);
}

bool GUISaloonTaskControllerTaskRelations::Present(const Mission& mission, Indication indication) const {
  const Ref<GUISaloonTaskGiverInfo> giver = GetTaskGiver(mission.task->taskGiver);
  // A missing giver is reported to the caller, which logs it and goes on with the remaining
  // missions.
  if (!giver) return false;
  giver->node->SetActive(true);
  giver->ShowIndication(indication);
  return true;
}

}  // namespace karvoss
