/*
 * Shows a warning with the number of days left and remembers whether the player wants to see it
 * again. The buttons and the back key all end in hiding the node, and its disabling is what saves
 * the toggle, so the choice is kept whichever way the window closes. The shop button hides the
 * window before it opens the shop.
 */
#include "garage/extras/gui_achtung_window.h"

#include "core/text/man_localization_manager.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr const char* KEYNOTSHOW = "keyNotShowWarningDizeDedevWindow";
const CodeText KEYLOCDAYS{"* days"};
const CodeText KEYLOCONEDAY{"* day"};

}  // namespace

KV_REGISTER(GUIAchtungWindow);

void GUIAchtungWindow::OnCreate() {
  for (const Ref<UiButton>& button : {okButton, closeButton, tintButton})
    button->onClick += {this, &GUIAchtungWindow::Hide};
  shopButton->onClick += {this, &GUIAchtungWindow::SetShop};
}

// The back key closes it as its buttons do.
void GUIAchtungWindow::OnEnable() { backEntry_.Set({this, &GUIAchtungWindow::Hide}); }

void GUIAchtungWindow::OnDisable() {
  backEntry_.Clear();
  SetDoNotShow(doNotShowAgain->IsOn());
}

void GUIAchtungWindow::Show(int countDays) {
  // Cleared before the opt-out test, so the flag drops even when no window appears.
  GUIUpperPanel::ShowDayWarning = false;
  if (DoNotShow()) return;
  node->SetActive(true);
  // Only 1 takes the singular text; 0 takes the plural.
  daysLeft->text =
      FillIn(MANLocalizationManager::GetWord(countDays == 1 ? KEYLOCONEDAY : KEYLOCDAYS), countDays);
}

void GUIAchtungWindow::Hide() { node->SetActive(false); }

void GUIAchtungWindow::SetShop() {
  Hide();
  GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::CarsBluePrints, 1,
                                            SCRShopMagazine::eTypeShopBuy::BlueCar5);
}

bool GUIAchtungWindow::DoNotShow() { return Settings::GetInt(KEYNOTSHOW) != 0; }
void GUIAchtungWindow::SetDoNotShow(bool doNotShow) { Settings::SetInt(KEYNOTSHOW, doNotShow); }

}  // namespace karvoss
