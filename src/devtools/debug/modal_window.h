#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss {
class UiButton;
}

namespace karvoss::Norvane::DebugModule {

class InputHandler;

struct ButtonInfo {
  std::string Name;
  Callback<> OnClickEvent;
  int ID = -1;  // Its key for EnableButtons.
};

// Dialogs of buttons over a dimmed screen, one at a time; the others wait. Any button closes its dialog, and
// so does a tap beside them. The window and its dialogs go with the scene.
class ModalWindow : public Component {
 public:
  static Ref<ModalWindow> instance();

  // Builds a dialog and returns its id, which counts from 1.
  int Show(const std::string& question, const std::vector<ButtonInfo>& buttons);
  // A hidden dialog is kept, and can be shown again.
  void Show(int dialogID, bool flag);
  bool HasWindow(int key) const { return dialogMap.contains(key); }
  bool DestroyDialog(int dialogID);
  void DestroyAll();

  // In place of closing the dialog.
  void SetBackgroundClick(int dialogID, const std::vector<Callback<>>& onBackgroundClick);
  void MakePartOfDialog(int dialogID, Ref<Node> newbieGO);
  // How many buttons stand in a line, from 1 to 9.
  void SetDialogLinesCount(int dialogID, int count);
  void EnableButtons(int dialogID, bool flag, const std::vector<int>& buttons);
  // A button's node is named after its caption.
  static void EnableDialogBoxButtons(Ref<Node> QuestionDialog, bool flag,
                                     const std::vector<std::string>& buttonList);

 private:
  struct DialogObject {
    Ref<Node> Object;
    std::map<int, Ref<UiButton>> ButtonList;
    Event<> BackgroundClickActionList;
  };

  void BuildPanel();
  int CreateDialogBox(const std::string& question, const std::vector<ButtonInfo>& buttons);
  Ref<UiButton> CreateButton(const ButtonInfo& info, int dialogID, Ref<Node> parent);
  void ForceShow(int dialogID, bool flag);
  void OnBackgroundClick();
  // Empty when there is no such dialog.
  Ref<Node> ObjectOf(int dialogID) const;

  static inline Ref<ModalWindow> _instance;

  Ref<Node> panel;
  int resID = 0;  // The last id handed out.
  std::map<int, DialogObject> dialogMap;
  std::vector<int> queueWindows;
  int activeWindow = -1;
};

}  // namespace karvoss::Norvane::DebugModule
