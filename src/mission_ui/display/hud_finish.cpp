// The hand-over to the result window, and the mission's pay.
#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "core/text/man_localization_manager.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "mission_ui/result/finish_window.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

const CodeText kBestTime{"BEST TIME"};

}  // namespace

// Opens the result window at most once per run. The flag stays up until a restart or an exit
// clears it, and those raise PauseAndExit, which blocks the window as well.
void LogicHUDController::SetFinishWindow(Ending type, int, int countKills, float GameTime, bool WinOrLose,
                                         int ComboKills, int countEnemy, bool dm) {
  if (blockFinishWindow || PauseAndExit) return;
  blockFinishWindow = true;
  StopDisplay();
  // SetCanvasAlpha may have left the group at another alpha.
  HUD->groupHud->alpha = 1;
  MusicManager::FinishStopMusic();
  brifWindows->NameParentWindow->SetActive(false);
  SetShown(HUD->FinishResult, true);
  SetAllShown(HUD->NitroButtonAnimatorEffect, false);
  HUD->FinishResult->Init(countKills, GameTime, WinOrLose, ComboKills, type, countEnemy,
                          running_mission::CoinsAreDoubled(), dm);
}

// Stops the display without a result window. It takes the same flag as SetFinishWindow, so
// whichever comes first shuts the other out.
Routine LogicHUDController::FinishAnimation() {
  if (blockFinishWindow || PauseAndExit) co_return;
  blockFinishWindow = true;
  co_await NextFrame();
  StopDisplay();
  co_await NextFrame();
}

void LogicHUDController::StopDisplay() {
  // While this state lasts, ClickHandlerPause returns at once and no pause panel can come up.
  MANGameManager::StateChange(MANGameManager::eStates::FinishWin);
  DisableObjectHUD();
  ActiveFinishButton(false);
}

// Combo coins count only for a win by crossing the line. With 100 coins, a combo reward of 30 and
// doubling, such a win credits 260, any other ending 200.
void LogicHUDController::InitStatistik(Ending type, bool isWin, int countMoney, int, int, int, int,
                                       int rewardCombo, int, int) {
  const bool crossedTheLine = isWin && type == Ending::Finish;
  const int comboCoins = crossedTheLine ? rewardCombo : 0;
  const int credit = (countMoney + comboCoins) * (running_mission::CoinsAreDoubled() ? 2 : 1);
  ProgressCokies::shop().SetMoney(credit, "Finish result", crossedTheLine ? "Finish" : "Lose");
  // The window gets the amounts before doubling, since SetFinishWindow already tells it whether
  // coins are doubled.
  HUD->FinishResult->InitFinishStatistik(countMoney, comboCoins);
}

void LogicHUDController::SetFinishDM(float currentTime, float bestTime) {
  // Equality means a record, so the best time passed in must already take the current run into
  // account.
  SetSurvivalHeader(MANLocalizationManager::GetWord(kBestTime), currentTime == bestTime);
}

void LogicHUDController::SetFinishDMKills(float currentTime, float bestTime) {
  SetSurvivalHeader("BEST KILLS", currentTime == bestTime);
}

void LogicHUDController::SetSurvivalHeader(const std::string& label, bool isRecord) {
  const std::string best = Helpers::TimeToString(ProgressCokies::progressGame().bestTime, false, false);
  HUD->FinishResult->ChangeMainText(fmt::format("{}: {}", label, best));
  SetShown(HUD->FinishResult->NewRecordText, isRecord);
}

}  // namespace karvoss
