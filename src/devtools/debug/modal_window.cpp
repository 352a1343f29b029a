/*
 * Builds dialogs from templates under one dimmed panel and shows them in turn. Showing a question
 * creates its dialog and passes the id to Show(id, true), which puts it up at once or queues it
 * while the panel is active. The buttons, and by default a tap on the background, end in Show(id,
 * false), which hides the dialog and brings up the next in the queue. ForceShow keeps the panel,
 * the dialogs' visibility and activeWindow in step.
 */
#include "devtools/debug/modal_window.h"

#include "devtools/debug/input_handler.h"
#include "platform/scene/layers.h"
#include "platform/scene/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss::Norvane::DebugModule {
namespace {

constexpr int kCanvasOrder = 1000;
constexpr int kMostInLine = 9;
constexpr Color kDimming = {0, 0, 0, 0.5f};

}  // namespace

Ref<ModalWindow> ModalWindow::instance() {
  if (_instance) return _instance;
  const Ref<Node> holder = Node::Create("Canvas Debug");
  holder->SetLayer(Layers::Get("UI"));
  UiRect::Of(holder);
  holder->Add<Canvas>()->order = kCanvasOrder;
  _instance = holder->Add<ModalWindow>();
  _instance->BuildPanel();
  return _instance;
}

void ModalWindow::BuildPanel() {
  panel = Node::Create("Panel", node);
  panel->SetActive(false);
  UiRect::Of(panel);
  panel->Add<UiImage>()->color = kDimming;
  panel->Add<InputHandler>()->SetPointerUpAction({this, &ModalWindow::OnBackgroundClick});
}

int ModalWindow::Show(const std::string& question, const std::vector<ButtonInfo>& buttons) {
  const int id = CreateDialogBox(question, buttons);
  Show(id, true);
  return id;
}

int ModalWindow::CreateDialogBox(const std::string& question, const std::vector<ButtonInfo>& buttons) {
  const int id = ++resID;
  DialogObject dialog{Instantiate(Templates::Load("DialogBoxPrefab"), panel)};
  dialog.Object->name = "QuestionDialog";
  dialog.Object->SetActive(false);
  dialog.Object->FindChild("QuestionText")->Get<UiText>()->text = question;
  // Captures the id and not the dialog, because the local object is moved into the map below.
  dialog.BackgroundClickActionList += {this, [this, id] { Show(id, false); }};
  // Buttons that share an ID all appear, but ButtonList keeps only the last of them, so
  // EnableButtons reaches that one alone.
  for (const ButtonInfo& info : buttons)
    dialog.ButtonList[info.ID] = CreateButton(info, id, dialog.Object->FindChild("ButtonPanel"));
  dialogMap[id] = std::move(dialog);
  return id;
}

Ref<UiButton> ModalWindow::CreateButton(const ButtonInfo& info, int dialogID, Ref<Node> parent) {
  const Ref<UiButton> button = Instantiate(Templates::Load<UiButton>("DialogBoxButtonPrefab"), parent);
  button->node->name = info.Name;
  button->node->FindChild("Text")->Get<UiText>()->text = info.Name;
  button->onClick += info.OnClickEvent;
  // Added after the button's own action. With handlers run in that order, a dialog shown by the
  // action finds the panel active, waits in the queue and comes up when this one closes.
  button->onClick += {this, [this, dialogID] { Show(dialogID, false); }};
  return button;
}

void ModalWindow::Show(int dialogID, bool flag) {
  if (flag) return panel->IsActive() ? queueWindows.push_back(dialogID) : ForceShow(dialogID, true);

  // Also takes back a dialog that is still waiting; as it is not the active one, nothing on screen
  // changes.
  std::erase(queueWindows, dialogID);
  if (activeWindow != dialogID) return;
  ForceShow(dialogID, false);
  // The id stays in the queue while its dialog is shown, and is erased when that closes. With 1 up
  // and 2 and 3 waiting, closing 1 shows 2 with the queue still 2, 3; closing 2 then erases it and
  // shows 3. The panel is off at this point, so Show takes the direct path.
  if (!queueWindows.empty()) Show(queueWindows.front(), true);
}

void ModalWindow::ForceShow(int dialogID, bool flag) {
  const Ref<Node> object = ObjectOf(dialogID);
  if (!object) Log::Error("Can't find dialog with id: {}", dialogID);
  // A missing or destroyed dialog is treated as a request to hide: the panel goes off and
  // activeWindow becomes -1, which matches no id, so the loop below hides every dialog.
  const bool shown = flag && object;
  activeWindow = shown ? dialogID : -1;
  panel->SetActive(shown);
  for (const auto& [id, dialog] : dialogMap) {
    if (dialog.Object) dialog.Object->SetActive(id == activeWindow);
  }
}

void ModalWindow::OnBackgroundClick() {
  const auto dialog = dialogMap.find(activeWindow);
  if (dialog != dialogMap.end()) return dialog->second.BackgroundClickActionList();
  // The dialog was destroyed while on screen; the dimming must not stay for good.
  Show(activeWindow, false);
}

Ref<Node> ModalWindow::ObjectOf(int dialogID) const {
  return HasWindow(dialogID) ? dialogMap.at(dialogID).Object : nullptr;
}

bool ModalWindow::DestroyDialog(int dialogID) {
  if (!HasWindow(dialogID)) {
    Log::Error("Can't find dialog ID: {}", dialogID);
    return false;
  }
  // The node may already be gone while its entry remains; the entry is erased either way.
  if (const Ref<Node> object = ObjectOf(dialogID)) object->Destroy();
  dialogMap.erase(dialogID);
  return true;
}

void ModalWindow::DestroyAll() {
  while (!dialogMap.empty()) DestroyDialog(dialogMap.begin()->first);
  resID = 0;
}

void ModalWindow::SetBackgroundClick(int dialogID, const std::vector<Callback<>>& onBackgroundClick) {
  Event<>& actions = dialogMap.at(dialogID).BackgroundClickActionList;
  // This removes the default closing action as well, so the new actions must hide the dialog
  // themselves if a tap is to close it. With an empty list a tap does nothing.
  actions.Clear();
  for (const Callback<>& action : onBackgroundClick) actions += action;
}

void ModalWindow::MakePartOfDialog(int dialogID, Ref<Node> newbieGO) {
  // Read before the move and restored after it, so the local scale stays the same whatever the new
  // parent's scale is.
  const Vec3 scale = newbieGO->LocalScale();
  newbieGO->SetParent(dialogMap.at(dialogID).Object);
  newbieGO->SetLocalScale(scale);
}

void ModalWindow::SetDialogLinesCount(int dialogID, int count) {
  const Ref<Node> object = ObjectOf(dialogID);
  if (!object) return Log::Info("can't find dialog with id:{}", dialogID);
  Log::Info("find dialog with id:{}", dialogID);
  // Hidden objects are searched too, since the dialog may still be waiting its turn. A count of 0
  // becomes 1, and 12 becomes 9.
  if (const Ref<UiGrid> grid = object->GetInChildren<UiGrid>(Hidden::Include))
    grid->columns = Clamp(count, 1, kMostInLine);
}

void ModalWindow::EnableButtons(int dialogID, bool flag, const std::vector<int>& buttons) {
  // Both lookups use at(), so an unknown dialog or button ID throws; buttons earlier in the list
  // have been changed by then.
  for (const int id : buttons) dialogMap.at(dialogID).ButtonList.at(id)->interactable = flag;
}

void ModalWindow::EnableDialogBoxButtons(Ref<Node> QuestionDialog, bool flag,
                                         const std::vector<std::string>& buttonList) {
  for (const Ref<Node>& child : QuestionDialog->FindChild("ButtonPanel")->ChildrenView()) {
    // Matches by caption, so all buttons with the same caption change together, and captions that
    // no button has are ignored.
    if (std::ranges::count(buttonList, child->name) > 0) child->Get<UiButton>()->interactable = flag;
  }
}

}  // namespace karvoss::Norvane::DebugModule
