// What SaloonMan does when the player accepts a mission or collects a reward.
#include "audio/music_manager.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "events/mines/gui_button_mine.h"
#include "hub/logic_cross_menu.h"
#include "hub/map/map_locations.h"
#include "hub/saloon/giver_dialog.h"
#include "hub/saloon/saloon_man.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr float kPauseAfterReward = 1;
constexpr float kLeavingDelay = 0.5f;

}  // namespace

void SaloonMan::Accept() {
  if (!_isReward) return ClickedTaskGiver();
  selectedGiverTask ? ClickHandlerRewardInMission() : GetMyDailyReward();
}

void SaloonMan::ClickedTaskGiver() {
  if (!selectedGiverTask || _toGarage) return;
  const auto& [task, save] = *selectedGiverTask;
  auto& run = ProgressCokies::levelSave().saloonDayliTask;
  if (task->dailyTask && !std::exchange(run.initDayliMission, true))
    run.countInitMission = ProgressCokies::levelSave().GetOpenDayliTask();
  save->isOpen = true;

  MusicManager::SetDisableSaloonNoise();
  MusicManager::StopGui();
  MusicManager::StopTextDial();
  if (dialogWindow->ShowPrice(*task)) dialogWindow->PlayFuelUse();
  LogicCrossMenu::Instance()->SetBriefing(false, task->id, Campaign::TypeInPlay());
  LogicCrossMenu::Instance()->StartLoadMission();
  ProgressCokies::progressGame().TapTutorial = false;
}

void SaloonMan::ClickHandlerRewardInMission() {
  const auto [task, save] = *selectedGiverTask;
  if (std::exchange(save->tookThePrize, true)) return;
  MusicManager::SoundRewardInSaloon();
  SaloonRewards::Outcome outcome =
      SaloonRewards::Grant(task->rewardInSalon, SaloonRewards::Source::Mission, "For task: " + task->name);
  outcome.leadsToGarage |= SaloonRewards::BeginsUpgradeTutorial();
  FinishCollecting(outcome);
  if (!outcome.opensMine) return;
  if (!outcome.leadsToGarage) LogicCrossMenu::Instance()->ClickGoHome();
  LogicCrossMenu::Instance()->Start(WaitToOpenMines(task->id));
}

void SaloonMan::GetMyDailyReward() {
  const auto run = std::exchange(ProgressCokies::levelSave().saloonDayliTask, {});
  if (run.countInitMission == 0) return;
  ProgressCokies::progressGame().timeDailyTask = Clock::UtcNow();
  FinishCollecting(SaloonRewards::Grant(SaloonRewards::ForDailyRun(run.countInitMission),
                                        SaloonRewards::Source::DailyRun, "For task: uniq mission "));
}

void SaloonMan::FinishCollecting(const SaloonRewards::Outcome& outcome) {
  HideDialog();
  transformLayout->SetToAllInstantly();
  GUIUpperPanel::Instance()->_shopPanelAnimationUpPlay(outcome.amounts);
  _timeLoadNextDialog = kPauseAfterReward;
  RefrashTaskGiver();
  // On the hub, so that it goes on if the saloon is left meanwhile.
  if (outcome.leadsToGarage && !std::exchange(_toGarage, true)) LogicCrossMenu::Instance()->Start(ToGarage());
}

Routine SaloonMan::ToGarage() {
  co_await Until([this] { return !bossPbr->node->IsActive(); });
  co_await RealSeconds(kLeavingDelay);
  // A load during a screen fade would be dropped, and the saloon would never accept a mission again.
  co_await Until([] { return !MANGameManager::transiting; });
  MusicManager::SetDisableSaloonNoise();
  MANGameManager::StateChange(MANGameManager::eStates::Garage);
  LogicCrossMenu::Enters.push(GUIUpperPanel::eTypePanel::Garage);
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
}

// The mine opens once the hub is in view, so that its button is seen to announce it.
Routine SaloonMan::WaitToOpenMines(int idMission) {
  co_await RealSeconds(kLeavingDelay);
  ProgressCokies::Mines().CheckOpenMine(idMission);
  if (ProgressCokies::Mines().openNewMine) _mineButton->CleckOpenMines();
}

}  // namespace karvoss
