/*
 * Runs the points and mission entries of the shared-point map. A point is looked up by a mission
 * name it lists, and it fills in its own missing widget links when enabled. An entry moves between
 * three looks, active, clicked and neither, by showing or hiding two nodes. The survival entry
 * builds on those same steps and adds a leaderboard, filled from the scores held by GameWrapper
 * whenever it becomes active or clicked.
 */
#include "hub/unwired/multi_task_widgets.h"

#include "core/helpers/helpers.h"
#include "hub/map/gui_map_items.h"
#include "hub/widgets/gui_difficulty_indicator.h"
#include "mission_ui/common/widgets.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

constexpr int kMarkerChild = 3;

void ShowScore(GUINumberNameValue& row, const GameWrapper::ScoreObject& score) {
  row.SetPlace(score.rank);
  row.SetName(score.name);
  row.SetValue(Helpers::TimeToString(score.score, true));
}

}  // namespace

KV_REGISTER(SpamPosition, MissionPointsList, PrototypeScript, GUISimpleMissionBox, GUIDeathmatchMission);

void SpamPosition::OnEnable() {
  if (!NamePoint) NamePoint = node->GetInChildren<UiText>();
  // Child(3) exists only from four children up, so a node with three leaves missionPoint null.
  if (!missionPoint && node->ChildCount() > kMarkerChild)
    missionPoint = node->Child(kMarkerChild)->Get<UiImage>();
  if (!button) button = node->Get<UiButton>();
  if (!AnimatorEffect) AnimatorEffect = node->Get<Animator>();
}

void SpamPosition::SetWon(int count) { diffItem->SetDifficulty(count); }

Ref<SpamPosition> MissionPointsList::FindSpam(const std::string& nameMission) {
  sizeFind = static_cast<int>(ListNameScene.size());
  const auto found = std::ranges::find_if(ListNameScene, [&](const auto& point) {
    return std::ranges::find(point->ListMission, nameMission) != point->ListMission.end();
  });
  // Null when no point lists the mission, so callers must check the result. Names are compared
  // exactly.
  return found == ListNameScene.end() ? nullptr : *found;
}

void PrototypeScript::Activate() {
  SetShown(ActiveMission, true);
  SetShown(ClickMission, false);
}

void PrototypeScript::ClickActive() {
  SetShown(ActiveMission, false);
  SetShown(ClickMission, true);
}

void PrototypeScript::Deactivate() { SetShown({ActiveMission, ClickMission}, false); }

void PrototypeScript::SetDifficulty(int diff) {
  // An empty list would give the clamp an upper bound of -1, below its lower bound, which
  // std::clamp does not allow.
  if (difficulties.empty()) return;
  // With three marks, a difficulty of 5 shows index 2 and -1 shows index 0.
  ShowOnly(difficulties, std::clamp(diff, 0, static_cast<int>(difficulties.size()) - 1));
}

void GUIDeathmatchMission::Activate() {
  PrototypeScript::Activate();
  SetLeaders();
}

void GUIDeathmatchMission::ClickActive() {
  PrototypeScript::ClickActive();
  SetLeaders();
}

void GUIDeathmatchMission::Deactivate() {
  PrototypeScript::Deactivate();
  ListOfPeople->SetActive(false);
}

// Covers an entry that is hidden while picked, without Deactivate being called first.
void GUIDeathmatchMission::OnDisable() { ListOfPeople->SetActive(false); }

// Unlike the live map's survival item, this one does not wait for the games service to be ready.
void GUIDeathmatchMission::SetLeaders() {
  if (!GameWrapper::isLoggedIn()) return ListOfPeople->SetActive(false);
  ListOfPeople->SetActive(true);
  const size_t count = GameWrapper::listOfPlayers.size();
  for (size_t i = 0; i < values.size(); ++i) {
    // With five rows and three players, rows 0 to 2 are filled and rows 3 and 4 are hidden.
    // Players beyond the last row are left out.
    values[i]->node->SetActive(i < count);
    if (i < count) ShowScore(*values[i], GameWrapper::listOfPlayers[i]);
  }
}

void GUIDeathmatchMission::SetBestTime(float seconds) {
  playerValues->DisablePlace();
  // A score held by GameWrapper takes precedence, and `seconds` is then ignored.
  if (GameWrapper::playerScore) return ShowScore(*playerValues, *GameWrapper::playerScore);
  playerValues->DisableName();
  playerValues->SetValue(Helpers::TimeToString(seconds, false, false));
}

}  // namespace karvoss
