/*
 * Controls the window shown around adverts. Closing only switches the node off, and OnDisable does
 * the cleaning up, so every way of closing also releases the back key and hides the tint and the
 * apology.
 */
#include "services/windows/gui_advert_window.h"

#include "core/app/man_game_manager.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUIAdvertWindow);

void GUIAdvertWindow::OnCreate() {
  closeBtn->onClick += {this, &GUIAdvertWindow::CloseWindow};
  GoToShopBtn->onClick += {this, &GUIAdvertWindow::ClickToShop};
}

void GUIAdvertWindow::OnEnable() { backEntry_.Set({this, &GUIAdvertWindow::CloseWindow}); }

void GUIAdvertWindow::OnDisable() {
  backEntry_.Clear();
  sorryGuys->SetActive(false);
  loadTint->node->SetActive(false);
}

void GUIAdvertWindow::SetLoadTint() { loadTint->node->SetActive(true); }

void GUIAdvertWindow::DisableTint() {
  loadTint->SetTrigger("Tint");
  Start(FadeOut());
}

Routine GUIAdvertWindow::FadeOut() {
  // Counts unscaled time, so the fade still ends when the game's time scale is zero.
  for (float time = 0; time < loadTint->StateLength(); time += Time::UnscaledDelta()) co_await EndOfFrame();
  CloseWindow();
}

void GUIAdvertWindow::ClickToShop() {
  // Where there is no top bar to open the shop, the wanted panel is noted first and the menu scene
  // loaded after it.
  if (const Ref<GUIUpperPanel> topBar = GUIUpperPanel::Instance()) {
    topBar->OpenWindowShop(GUIShopPanel::eTypePanel::Premium, 0, SCRShopMagazine::eTypeShopBuy::Coins);
  } else {
    GUIUpperPanel::OpenInAwake = GUIShopPanel::eTypePanel::Premium;
    MANGameManager::LoadScene(MANGameManager::eScenes::CrossMenu, true, true);
  }
  CloseWindow();
}

}  // namespace karvoss
