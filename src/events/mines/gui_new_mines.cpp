/*
 * Switches the window to one mine's text and picture and remembers the id, so that the OK buttons
 * can close the window and then open that same mine through the controller.
 */
#include "events/mines/gui_new_mines.h"

#include "events/common/widgets.h"
#include "events/mines/gui_mine_controller.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {

KV_REGISTER(GUINewMines);

void GUINewMines::InitializationNewMine(int id) {
  node->SetActive(true);
  _idScene = id;
  _firstMine->SetActive(id == 0);
  _secondMine->SetActive(id != 0);
  ShowOnly(_items, id);
}

// CloseWindows takes this entry out again, whichever button or key led there.
void GUINewMines::OnEnable() { AddBackAction({this, &GUINewMines::CloseWindows}); }

void GUINewMines::OnStart() {
  for (const Ref<UiButton>& button : _closeBtns) OnClick(button, {this, &GUINewMines::CloseWindows});
  for (const Ref<UiButton>& button : _okBtns) OnClick(button, {this, &GUINewMines::OpenMine});
}

void GUINewMines::CloseWindows() {
  RemoveBackAction({this, &GUINewMines::CloseWindows});
  node->SetActive(false);
}

void GUINewMines::OpenMine() {
  CloseWindows();
  _controller->OpenMineItem(_idScene);
}

}  // namespace karvoss
