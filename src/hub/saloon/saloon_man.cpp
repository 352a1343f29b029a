// Who stands in the saloon, and their dialog. What the accept button does is in saloon_deals.cpp.
#include "hub/saloon/saloon_man.h"

#include "audio/music_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/save/progress_game.h"
#include "events/mines/gui_button_mine.h"
#include "garage/shop/gui_shop_magazine.h"
#include "hub/logic_cross_menu.h"
#include "hub/map/map_locations.h"
#include "hub/saloon/giver_dialog.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

using Indication = GUISaloonTaskGiverInfo::ETypeIndication;

constexpr int kRewardsBeforeFreeChoice = 5;  // Until then a lone offer opens by itself.
constexpr float kHintDelay = 2;

// A goal of 0 means that no run is set. Without that check 0 wins of 0 would count as a finished
// run. With a goal of 3, the reward is due from the third win on.
bool IsDailyRewardDue() {
  const auto& run = ProgressCokies::levelSave().saloonDayliTask;
  return run.countInitMission != 0 && run.countWin >= run.countInitMission;
}

void Present(GUISaloonTaskGiverInfo& giver, Indication indication) {
  giver.node->SetActive(true);
  giver.ShowIndication(indication);
}

}  // namespace

KV_REGISTER(SaloonMan);

void SaloonMan::OnCreate() {
  dialogWindow->accept->onClick += {this, &SaloonMan::Accept};
  for (const Ref<UiButton>& button : {closeBtn, closeBtnTab})
    button->onClick += {this, &SaloonMan::CloseDialogWindow};
  transformLayout->onChoosed += {this, &SaloonMan::TaskGiverClicked};
}

void SaloonMan::OnStart() {
  GUIUpperPanel::Instance()->_newShopPanel->OnClose += {this, &SaloonMan::RefrashTextFuel};
}

void SaloonMan::OnEnable() {
  MusicManager::OnSaloonOpenDoor();
  MusicManager::SetNoiseSaloon();
  MusicManager::SaloonMusicBack();
  // The tutorial removes the ways back: both back buttons of the bar go, and so does every action
  // registered for the back input.
  if (LogicCrossMenu::Instance()->IsTutorial) {
    GUIUpperPanel::Instance()->DisableButton();
    MANInputBackManager::Instance()->DestroyAll();
  }
  RefrashTaskGiver();
  MANGameManager::StateChange(MANGameManager::eStates::Saloon);
}

void SaloonMan::OnDisable() {
  HideDialog();
  transformLayout->SetToAllInstantly();
  HideHints();
}

// Builds the row of givers afresh. All of them are switched off first, because SetTaskGiver takes
// an active node to mean that this giver already has his offer.
void SaloonMan::RefrashTaskGiver() {
  for (const auto& giver : transformLayout->Givers()) giver->node->SetActive(false);
  tasks_.clear();
  // Rewards go before offers: while one waits, SetTaskGiver is not called and a requested giver
  // stays requested for a later refresh.
  _isReward = IsSaloonReward();
  if (!_isReward) SetTaskGiver();
  transformLayout->SetTransforms();
  // The daily work alone is no reason to teach the newcomer how to take a job.
  const bool regularOffer =
      std::ranges::any_of(tasks_, [](const Mission& mission) { return !mission.save->IsDaily(); });
  if (_isReward) {
    StartHints(ProgressCokies::levels());
  } else if (regularOffer) {
    StartHints(ProgressCokies::levelSave());
  } else {
    HideHints();
  }
}

// Besides answering, it fills tasks_ with the missions whose reward waits and presents their
// givers. Daily missions are passed over, since their reward hangs on the whole run. A due daily
// reward makes the answer true but adds nothing to tasks_, so on its own it opens no dialog by
// itself.
bool SaloonMan::IsSaloonReward() {
  for (const Mission& mission : Campaign::MissionsInPlay()) {
    if (!mission.save->winRewardSalon || mission.save->tookThePrize || mission.save->IsDaily()) continue;
    tasks_.push_back(mission);
    Present(*transformLayout->Giver(mission.task->taskGiver), Indication::reward);
  }
  if (IsDailyRewardDue()) Present(*TaskGiver, Indication::reward);
  if (tasks_.size() == 1) ScheduleOpening(tasks_.front().task->taskGiver);
  return !tasks_.empty() || IsDailyRewardDue();
}

void SaloonMan::SetTaskGiver() {
  tasks_ = Campaign::MissionsInPlay();
  std::erase_if(tasks_, [](const Mission& mission) { return !mission.save->activatedLevel; });
  // Puts the daily missions behind the regular ones without changing the order within either
  // group. `daily` is that tail, so the front of tasks_ is a regular mission whenever there is
  // one.
  const auto daily =
      std::ranges::stable_partition(tasks_, [](const Mission& mission) { return !mission.save->IsDaily(); });
  for (const Mission& mission : tasks_) {
    const Ref<GUISaloonTaskGiverInfo> giver = transformLayout->Giver(mission.task->taskGiver);
    const bool isNew =
        !mission.save->isOpen || mission.save->IsDaily() || Campaign::IsMultiStage(*mission.task);
    // A giver with several missions offers the first.
    if (!giver->node->IsActive()) Present(*giver, isNew ? Indication::newMission : Indication::disableAll);
  }

  // The request is used up here, even if _exactorComplete then keeps every giver silent.
  const std::optional<int> requested = std::exchange(IdOpenTaskGiver, std::nullopt);
  // The daily missions count as one offer together: 2 regular and 3 daily ones give 5 - 3 + 1 = 3.
  const size_t offers = tasks_.size() - daily.size() + (daily.empty() ? 0 : 1);
  if (_exactorComplete) return;
  if (requested) {
    ScheduleOpening(Campaign::MissionInPlay(*requested).task->taskGiver);
  } else if (offers == 1 && ProgressCokies::levelSave().CountWinsLevels() < kRewardsBeforeFreeChoice) {
    ScheduleOpening(daily.empty() ? tasks_.front().task->taskGiver : 0);
  }
}

// Replaces an opening that is still pending, so that two givers cannot speak up one after the
// other.
void SaloonMan::ScheduleOpening(int giver) {
  _loadAutoOpenWindows.Stop();
  _loadAutoOpenWindows = Start(WaitForTime(giver));
}

Routine SaloonMan::WaitForTime(int giver) {
  // The delay serves one opening. It is set back to 0 as it is read, so later openings do not wait
  // unless it is set again.
  co_await Seconds(std::exchange(_timeLoadNextDialog, 0.f));
  // A giver who is not there would have nothing to say, and could not be sent back to the row.
  if (!transformLayout->Giver(giver)->node->IsActive()) co_return;
  // Must be up before the choice, because OpenDialog reads it to tell this opening from a tap by
  // the player.
  _isAutoOpen = true;
  transformLayout->Choose(giver);
}

// Handles both directions. When a giver is chosen, his indication is remembered and hidden; with
// `reverse` the remembered one is put back and nothing else happens.
void SaloonMan::TaskGiverClicked(int index, bool reverse) {
  const Ref<GUISaloonTaskGiverInfo> giver = transformLayout->Giver(index);
  if (reverse) return giver->ShowIndication(chosenIndication_);
  chosenIndication_ = giver->Indication();
  giver->ShowIndication(Indication::disableAll);
  _loadAutoOpenWindows.Stop();
  HideHints();
  OpenDialog(index);
}

// Takes the giver's first mission in tasks_, which for offers means a regular one before a daily
// one. A giver without any mission there can only have the daily reward to show.
void SaloonMan::OpenDialog(int giver) {
  const auto first =
      std::ranges::find(tasks_, giver, [](const Mission& mission) { return mission.task->taskGiver; });
  selectedGiverTask = first == tasks_.end() ? std::nullopt : std::optional(*first);
  MANInputBackManager::Instance()->RegisterAction({this, &SaloonMan::CloseDialogWindow});
  if (!selectedGiverTask) return dialogWindow->ShowDailyReward();
  SetBossPbr();
  if (_isReward) return dialogWindow->ShowReward(*selectedGiverTask->task);
  // Only a giver whom the player chose himself marks this tutorial step as done.
  if (!_isAutoOpen) ProgressCokies::progressGame().TutorialSaloonMission = true;
  dialogWindow->ShowOffer(*selectedGiverTask);
}

void SaloonMan::SetBossPbr() {
  const auto& [task, save] = *selectedGiverTask;
  // A mission of several stages leaves the boss progress as it was.
  if (Campaign::IsMultiStage(*task)) return;
  bossPbr->activate = !save->isOpen;
  bossPbr->ActiveLocation(task->idLocation);
  bossPbr->SetProgress(ProgressCokies::levelSave().GetProgressLocation(task->idLocation));
}

void SaloonMan::CloseDialogWindow() {
  // A close during the givers' movement is dropped, so the dialog stays and the player has to ask
  // again.
  if (transformLayout->IsMoving()) return;
  MusicManager::SetButtonMusic();
  HideDialog();
  dialogWindow->Close();
  StartHints(ProgressCokies::levels());
  transformLayout->SetToAll();
}

// Shared by closing and by leaving the saloon. It also clears _isAutoOpen, or the next tap would
// pass for an automatic opening.
void SaloonMan::HideDialog() {
  _isAutoOpen = false;
  MANInputBackManager::Instance()->DestroyLast({this, &SaloonMan::CloseDialogWindow});
  dialogWindow->Hide();
}

void SaloonMan::RefrashTextFuel() {
  if (dialogWindow->IsShown() && selectedGiverTask) dialogWindow->ShowPrice(*selectedGiverTask->task);
}

// The hints are for newcomers to the list of missions in `wins`.
void SaloonMan::StartHints(const ProgressCokies::Levels& wins) {
  // Stops a running wait first, so the delay starts anew and no second routine is left behind.
  HideHints();
  if (wins.CountWonLevels() < LEVELDISABLETUTORIALSALOON) _tutorialTapTaskGiver = Start(TutorialClick());
}

// Shows one of the two hint texts, then marks each giver with a mission in tasks_. In offer mode
// the daily giver can be marked as well.
Routine SaloonMan::TutorialClick() {
  co_await RealSeconds(kHintDelay);
  (_isReward ? TutorialSaloonReward : TutorialSaloonMission)->SetActive(true);
  for (const Mission& mission : tasks_) transformLayout->Giver(mission.task->taskGiver)->SetTutorial(true);
  if (_exactorMission && !_isReward) TaskGiver->SetTutorial(true);
}

void SaloonMan::HideHints() {
  // The routine has to stop before the hints go, or it could bring them up again after its delay.
  _tutorialTapTaskGiver.Stop();
  for (const auto& giver : transformLayout->Givers()) giver->SetTutorial(false);
  TutorialSaloonMission->SetActive(false);
  TutorialSaloonReward->SetActive(false);
}

}  // namespace karvoss
