#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GUIMineController;
class GUINewMines;
class UiButton;

// The saloon's way to the mines.
class GUIButtonMine : public Component {
 public:
  // Announces a mine that has just opened, if there is one.
  void CleckOpenMines();

  void OnStart() override;

 private:
  void OpenMineWindow();
  void MineMarkerUpdate();

  Ref<UiButton> _btn;
  Ref<GUIMineController> _mineController;
  Ref<GUINewMines> _newMines;
  Ref<Node> _marker;  // Some mine is full.

  KV_FIELDS(GUIButtonMine, Component, _btn, _mineController, _newMines, _marker);
};

}  // namespace karvoss
