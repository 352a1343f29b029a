/*
 * Puts the advert question to the player and hands the answer to AdvertWrapper. The window holds a
 * back-key entry for as long as its node is enabled, and hides itself once a button is pressed.
 */
#include "services/windows/gdpr_window.h"

#include "core/app/global_game.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "services/advert_wrapper.h"

namespace karvoss {

KV_REGISTER(GDPRWindow);

Ref<GDPRWindow> GDPRWindow::Instance() {
  static Ref<GDPRWindow> instance;
  if (!instance) {
    // Later calls return this same window, so it has to outlive the scene it was made in.
    instance = Instantiate(Templates::Load<GDPRWindow>("GDPR"));
    instance->node->KeepAcrossScenes();
  }
  return instance;
}

void GDPRWindow::OnCreate() {
  yesButton->onClick += {this, [this] { SetGDPR(false); }};
  noButton->onClick += {this, [this] { SetGDPR(true); }};
}

void GDPRWindow::OnEnable() { backEntry_.Set({this, &GDPRWindow::IgnoreBack}); }
void GDPRWindow::OnDisable() { backEntry_.Clear(); }

void GDPRWindow::ShowWindow(bool show) {
  if (!GlobalGame::Instance()->isNBO) node->SetActive(show);
}

void GDPRWindow::SetGDPR(bool gdpr) {
  AdvertWrapper::instance()->SetGDPR(gdpr);
  node->SetActive(false);
}

}  // namespace karvoss
