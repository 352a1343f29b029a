/*
 * Leads from the hub to the mines window, or to the announcement of a new mine while the save's
 * openNewMine flag is set. The marker is worked out afresh at start and after each collection.
 */
#include "events/mines/gui_button_mine.h"

#include "core/save/progress_game.h"
#include "events/mines/gui_mine_controller.h"
#include "events/mines/gui_new_mines.h"
#include "events/mines/mine_shaft.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

// The last open mine in the save's order wins, whatever its id; with none open the result is 0.
int NewestOpenMine() {
  int newest = 0;
  for (const auto& mine : ProgressCokies::Mines().items) {
    if (mine->isOpen) newest = mine->idMine;
  }
  return newest;
}

}  // namespace

KV_REGISTER(GUIButtonMine);

void GUIButtonMine::OnStart() {
  _btn->onClick += {this, &GUIButtonMine::OpenMineWindow};
  _mineController->OnCollect += {this, &GUIButtonMine::MineMarkerUpdate};
  MineMarkerUpdate();
  node->SetActive(ProgressCokies::progressGame().CrossmenuPassed);
}

void GUIButtonMine::CleckOpenMines() {
  if (ProgressCokies::Mines().openNewMine) OpenMineWindow();
}

void GUIButtonMine::OpenMineWindow() {
  // Reading the flag also clears it, so a mine is announced once and the next tap opens the window
  // on mine 0.
  if (std::exchange(ProgressCokies::Mines().openNewMine, false)) {
    _newMines->InitializationNewMine(NewestOpenMine());
  } else {
    _mineController->OpenMineItem(0);
  }
}

void GUIButtonMine::MineMarkerUpdate() {
  _marker->SetActive(std::ranges::any_of(
      SCRMineConfig::Instance()->items,
      [](const SCRMineConfig::MineItem& mine) { return MineShaft(mine.id).IsOpenAndFull(Clock::UtcNow()); }));
}

}  // namespace karvoss
