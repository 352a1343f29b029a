/*
 * Fills the entries of the mission list and reports clicks on them through OnClickToTask. The base
 * Initialization stores the mission that Task, IdTask and ActualReward read, so it has to run
 * before any of them. Standard items then show the giver, the name and the next reward, while the
 * survival item shows times, taken from GameWrapper if the player is signed in.
 */
#include "hub/map/gui_map_items.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/game_wrapper.h"

namespace karvoss {
namespace {

// The login state is asked for just after GameWrapper reports that it is initialised.
bool IsSignedIn() { return GameWrapper::IsInited() && GameWrapper::isLoggedIn(); }

void ShowScore(GUINumberNameValue& row, const GameWrapper::ScoreObject& score) {
  row.SetPlace(score.rank);
  row.SetName(score.name);
  row.SetValue(Helpers::TimeToString(score.score, true));
}

// An index outside the list hides every node.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

}  // namespace

KV_REGISTER(GUIMapMissionItemBase, GUIMapMissionItemStandart, GUIMapMissionItemDeathmatch,
            GUINumberNameValue);

void GUIMapMissionItemBase::OnStart() {
  // The mission is read at the time of the click, so a reused item reports the one it was last
  // bound to.
  _btn->onClick += {this, [this] { OnClickToTask(mission_); }};
}

void GUIMapMissionItemBase::Initialization(const Mission& mission) {
  mission_ = mission;
  node->SetActive(true);
}

std::string GUIMapMissionItemBase::ActualReward() const {
  const int step = mission_.save->rewardBluePrint;
  // Steps count from 0: with three rewards, steps 0 to 2 name their kind and step 3 gives
  // "random".
  return step < std::ssize(Task().rewards) ? Task().rewards.at(step).TypeReward : "random";
}

void GUIMapMissionItemStandart::Initialization(const Mission& mission) {
  GUIMapMissionItemBase::Initialization(mission);
  const int step = mission.save->rewardBluePrint;
  _taskGiver->picture = ConfigLoader::AvatarsMap()->FindTexture(Task().taskGiver);
  _nameMission->text =
      fmt::format("{}. {}", Task().indexMapNumber, MANLocalizationManager::GetWord(Task().realNameMission));
  ShowOnly(_chests, step);
  ShowOnly(_difficile, step);
  // An item from an earlier opening may still carry its old marks, so both are set anew.
  ChangeSelected(false);
  SetNewMission(mission.save->isOpen && mission.save->activatedLevel);
  if (const auto kind = ConfigLoader::TypeReward()->FindReward(ActualReward()))
    _rewardItem->picture = kind->Image;
  _rewardItem->node->SetActive(step != INDEXRANDOMBOX);
  _randomReward->SetActive(step == INDEXRANDOMBOX);
}

void GUINumberNameValue::SetPlace(int place) { _placeTxt->text = fmt::format("{}.", place); }
void GUINumberNameValue::SetName(std::string name) { _nameTxt->text = std::move(name); }
void GUINumberNameValue::SetValue(std::string value) { _valueTxt->text = std::move(value); }
void GUINumberNameValue::DisablePlace() { _placeTxt->node->SetActive(false); }
void GUINumberNameValue::DisableName() { _nameTxt->node->SetActive(false); }

void GUIMapMissionItemDeathmatch::Initialization(const Mission& mission) {
  GUIMapMissionItemBase::Initialization(mission);
  SetBestTime(ProgressCokies::progressGame().bestTime);
}

void GUIMapMissionItemDeathmatch::ChangeSelected(bool selected) {
  GUIMapMissionItemBase::ChangeSelected(selected);
  if (selected) SetLeaders();
  ListOfPeople->SetActive(selected);
}

void GUIMapMissionItemDeathmatch::SetBestTime(float seconds) {
  playerValues->DisablePlace();
  // The online score comes with the player's name; the saved best time is shown without one.
  // ShowScore also writes the rank, but DisablePlace has already hidden it.
  if (GameWrapper::playerScore && IsSignedIn()) return ShowScore(*playerValues, *GameWrapper::playerScore);
  playerValues->DisableName();
  playerValues->SetValue(Helpers::TimeToString(seconds, false, false));
}

void GUIMapMissionItemDeathmatch::SetLeaders() {
  // Signed out counts as no leaders, which hides all rows. With 3 scores and 10 rows the first 3
  // show, and scores beyond the last row are left out.
  const size_t count = IsSignedIn() ? GameWrapper::listOfPlayers.size() : 0;
  for (size_t i = 0; i < values.size(); ++i) {
    values[i]->node->SetActive(i < count);
    if (i < count) ShowScore(*values[i], GameWrapper::listOfPlayers[i]);
  }
}

}  // namespace karvoss
