/*
 * Ties one closing method to up to three buttons and to the back key. The back key is held only
 * while the window is enabled: what OnEnable registers, OnDisable removes.
 */
#include "hub/widgets/gui_notification_window.h"

#include "core/app/man_input_back_manager.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUINotificationWindow);

void GUINotificationWindow::OnStart() {
  for (const Ref<UiButton>& button : {okButton, closeButton, closeButtonTab}) {
    if (button) button->onClick += {this, &GUINotificationWindow::OnClose};
  }
}

void GUINotificationWindow::OnEnable() {
  MANInputBackManager::Instance()->RegisterAction({this, &GUINotificationWindow::OnClose});
}

void GUINotificationWindow::OnDisable() {
  MANInputBackManager::Instance()->DestroyLast({this, &GUINotificationWindow::OnClose});
}

}  // namespace karvoss
