// The one-time windows that GUIUpperPanel shows when the player comes back to the yard.
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/game_mission.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/extras/gui_achtung_window.h"
#include "garage/shop/scr_show_megapacks.h"
#include "hub/campaign.h"
#include "hub/map/gui_game_plus_window.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

bool Owns(int car) { return ProgressCokies::shop().cars.at(car).bought; }

bool IsHalloweenIntroDue() {
  const SCRHalloweenEventStart& season = *ConfigLoader::HalloweenEvent();
  return !ProgressCokies::progressGame().halloweenWindowOpened && Campaign::IsWon(season.idMissionOpen) &&
         season.GetDateEndHalloweenEvent().Date() != Clock::UtcNow().Date() &&
         !Owns(Helpers::HALLOWEENEVENTCAR);
}

// Passes only on even values of gameDays, so 4 lets the warning through and 5 does not; 0 counts
// as even.
bool IsWarningDue() {
  return GUIUpperPanel::ShowDayWarning && !Owns(Helpers::DIZEDEDEVINDEX) &&
         ProgressCokies::gamesMission().gameDays % 2 == 0 && KVGameConfig::CountDaysLeft() > 0;
}

}  // namespace

// Opens at most one window of the chain per call, and the order of the branches is the priority: a
// due Halloween intro holds back the ones below it until a later call. The flags of the first
// three windows are only read here, whereas the game plus branch stores its own.
void GUIUpperPanel::ShowIntro() const {
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  const SCRShowMegapacks& megapacks = *ConfigLoader::ShowMegapacksLevels();
  // Read before the chain because a due megapack window holds back the warning, though none of the
  // other windows.
  const bool isMegapackDue = megapacks.GetActiveWindow().has_value();
  if (IsHalloweenIntroDue()) {
    windowIntro->SetActive(true);
  } else if (!progress.zovorevadWindowOpened &&
             Campaign::IsWon(SCRZovorevadEventConfig::Instance()->openAfterMission)) {
    zovorevadIntro->SetActive(true);
  } else if (!progress.VeridirerovOpened &&
             Campaign::IsWon(SCRBossCarsEvents::Instance()->GetIdsAndCar(0).id)) {
    veridirerovIntro->SetActive(true);
  } else if (!progress.showGamePlusWindow && !progress.PlayGamePlus && Campaign::HasEarnedGamePlus()) {
    gamePlusWindow->Show();
    progress.showGamePlusWindow = true;
  } else if (!isMegapackDue && IsWarningDue()) {
    achtungWindow->Show(KVGameConfig::CountDaysLeft());
  }
  // Runs whichever branch was taken, so a megapack window does not depend on the chain.
  megapacks.SetActiveWindow();
}

// The megapack window is not among the five, so it does not count as an intro here.
bool GUIUpperPanel::IsShowingIntro() const {
  return std::ranges::any_of(std::array<Ref<Node>, 5>{windowIntro, zovorevadIntro, veridirerovIntro,
                                                      gamePlusWindow->node, achtungWindow->node},
                             [](const Ref<Node>& window) { return window->IsActive(); });
}

}  // namespace karvoss
