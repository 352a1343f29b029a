// The revive offer and the end of a race.
#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/save/progress_game.h"
#include "mission/managers/music.h"
#include "mission/managers/race_manager.h"
#include "mission/objectives/mission_booking.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/result/finish_window.h"
#include "mission_ui/result/reward_win_box.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/player_manager.h"

namespace karvoss {

void MANRaceManager::OnPlayerFail(MANTaskManager::eTypeOver reason) {
  // While a revive is on offer, its answer decides.
  if (!playerControlls->playerUseRevive) taskManager_.OnPlayerDead(reason);
}

// The answer comes back through OnRevive, which returns the game from the Revive state to Game
// whether the player accepted or not.
void MANRaceManager::OnReviveRequest() {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  // The first revive of a save is free, and cannot be refused.
  if (ProgressCokies::progressGame().usedRevives > 0) {
    MANInputBackManager::Instance()->RegisterAction({display, &LogicHUDController::BackClickInput});
  }
  MANGameManager::StateChange(MANGameManager::eStates::Revive, false);
  display->OpenRevive({this, &MANRaceManager::OnRevive});
}

void MANRaceManager::OnRevive(bool accepted) {
  playerManager->ReviveDecide(accepted);
  if (accepted) GlobalGame::LogEvent("Delay_Death", {{"mission_id", std::to_string(task->indexMission)}});
  MANGameManager::StateChange(MANGameManager::eStates::Game);
}

// The exchange lets only the first verdict through: finishing_ is already true for a second one,
// say a loss reported just after a win. Finishing is virtual, so a mode can replace what follows.
void MANRaceManager::OnTaskState(bool won, MANTaskManager::eTypeOver reason) {
  if (!std::exchange(finishing_, true)) Start(Finishing({won, reason}));
}

Routine MANRaceManager::Finishing(Verdict verdict) {
  // Set before the wait, because the race runs on during it although the win or loss is already
  // settled.
  playerManager->SetImmortal(true);
  co_await Seconds(kSecondsToResult);
  // Asked only after the wait. It can replace the reason, while won stays as it was reported.
  verdict.reason = taskManager_.GetFinishResultal(verdict.won, verdict.reason);
  finished_ = true;
  Start(FadeMusicOut(kSecondsToResult, Pace::Game));

  // Kills and coins are read here, after the wait, so those gained during it still count. Coins
  // lose their fraction: 120.9 is booked as 120.
  MissionBooking booking(*task, typeGamePlay,
                         {.won = verdict.won,
                          .objective = taskManager_.currentTask,
                          .kills = kills,
                          .ramKills = killEnemyRam_,
                          .rocketKills = killEnemyRocket_,
                          .coins = TruncateToInt(moneyEarned)});
  if (verdict.won) GrantBox(booking.BoxStep());
  booking.Book();
  RestoreMusicVolume();
  ShowResult(verdict, timeElapsed_, countEnemy_, false);
  MANGameManager::SceneUnload();
  booking.CloseDailyTask();
}

void MANRaceManager::GrantBox(int step) {
  const Ref<RewardWinBox> box = LogicHUDController::Instance()->HUD->FinishResult->finishBoxReward();
  // Without a reward box in the window nothing is granted, and the caller carries on as usual.
  if (!box) return;
  box->box = step;
  box->GetRewardFromBox(step);
}

// Shared by Finishing above and the survival mode, which passes its own time and an enemy count of
// 0. Rockets, fuel and health are each multiplied by a coefficient and cut to whole numbers: with
// a coefficient of 0.5, 75 percent fuel gives 37.5 and so 37.
void MANRaceManager::ShowResult(Verdict verdict, float seconds, int countEnemy, bool isSurvival) {
  const Ref<LogicHUDController> display = LogicHUDController::Instance();
  const SCRCoefFinishWindows& worth = *ConfigLoader::FinishCoef();
  const int coins = TruncateToInt(moneyEarned);
  const int fuel = playerControlls->GetPercentFuel();
  const int health = playerControlls->GetPercentHp();
  const int rockets = playerControlls->Rockets();
  display->SetFinishWindow(verdict.reason, coins, kills, seconds, verdict.won, comboKills, countEnemy,
                           isSurvival);
  display->InitStatistik(verdict.reason, verdict.won, coins, fuel, rockets, health,
                         TruncateToInt(worth.coefRocketWin * float(rockets)), moneyComboKill,
                         TruncateToInt(worth.coefFuelWin * float(fuel)),
                         TruncateToInt(worth.coefHealthWin * float(health)));
  // From here on ExitMission finds a result and can open the map.
  result_ = verdict;
  // Booked and paid: a game that ends on the result window keeps both.
  ProgressCokies::Commit();
}

}  // namespace karvoss
