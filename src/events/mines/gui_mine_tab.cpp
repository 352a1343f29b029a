/*
 * Hands a click on with the tab's own mine id, and draws its lock and full marker from a MineShaft
 * built afresh for each question.
 */
#include "events/mines/gui_mine_tab.h"

#include "events/mines/mine_shaft.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUIMineTab);

void GUIMineTab::OnStart() {
  _btn->onClick += {this, [this] { OnClickItem(_id); }};
}

void GUIMineTab::Initialization() const {
  _lock->SetActive(!MineShaft(_id).Save().isOpen);
  MarkerUpdate();
}

void GUIMineTab::MarkerUpdate() const { _marker->SetActive(MineShaft(_id).IsOpenAndFull(Clock::UtcNow())); }

}  // namespace karvoss
