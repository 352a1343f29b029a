/*
 * Shows and hides two separate panels and ties each to the back key. The first registers Close
 * with the back manager when enabled, takes it off again in SetActiveWindow, and reports through
 * onClose. The second is looked up by node name from static calls, and hooks up its button and
 * back entry for as long as it is enabled.
 */
#include "services/windows/gui_no_video_available.h"

#include "core/app/man_input_back_manager.h"
#include "platform/scene/search.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUINoVideoAvailable, NoVideoAvailable);

void GUINoVideoAvailable::OnStart() {
  if (close) close->onClick += {this, &GUINoVideoAvailable::Close};
  if (take) take->onClick += {this, &GUINoVideoAvailable::Close};
  if (tryAgainButton) tryAgainButton->onClick += {this, &GUINoVideoAvailable::SetTryAgain};
}

void GUINoVideoAvailable::OnEnable() {
  MANInputBackManager::Instance()->RegisterAction({this, &GUINoVideoAvailable::Close});
}

void GUINoVideoAvailable::Open(bool withTryAgain) {
  node->SetActive(true);
  if (take) take->node->SetActive(!withTryAgain);
  if (tryAgainButton) tryAgainButton->node->SetActive(withTryAgain);
}

void GUINoVideoAvailable::SetActiveWindow(bool active) {
  if (!active) MANInputBackManager::Instance()->DestroyLast({this, &GUINoVideoAvailable::Close});
  node->SetActive(active);
}

void GUINoVideoAvailable::Close() {
  SetActiveWindow(false);
  onClose();
}

void NoVideoAvailable::Show() {
  for (const Ref<Node>& root : Node::Roots()) {
    // The panel is usually inactive when it is asked for, so the search has to include hidden
    // nodes.
    const Ref<NoVideoAvailable> panel = root->GetInChildren<NoVideoAvailable>(Hidden::Include);
    if (panel && panel->node->name == "NoVideoPanel") return panel->node->SetActive(true);
  }
}

void NoVideoAvailable::Hide() {
  if (const Ref<Node> panel = FindNamed("NoVideoPanel")) panel->SetActive(false);
}

void NoVideoAvailable::OnEnable() {
  buttonCloseNoVideo->onClick += {this, &NoVideoAvailable::ClosePanel};
  backEntry_.Set({this, &NoVideoAvailable::ClosePanel});
}

void NoVideoAvailable::OnDisable() {
  // OnEnable adds the listener anew each time; without this, a reopened panel would run ClosePanel
  // twice for one click.
  buttonCloseNoVideo->onClick.Clear();
  backEntry_.Clear();
}

}  // namespace karvoss
