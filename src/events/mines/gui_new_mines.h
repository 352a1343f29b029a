#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace karvoss {

class GUIMineController;
class UiButton;

// Announces a mine that has just opened.
class GUINewMines : public Component {
 public:
  void InitializationNewMine(int id);

  void OnEnable() override;
  void OnStart() override;

 private:
  void CloseWindows();
  void OpenMine();

  Ref<Node> _firstMine;           // Explains what mines are.
  Ref<Node> _secondMine;          // For all later ones.
  std::vector<Ref<Node>> _items;  // Pictures, by mine id.
  std::vector<Ref<UiButton>> _closeBtns;
  std::vector<Ref<UiButton>> _okBtns;
  Ref<GUIMineController> _controller;
  int _idScene = 0;  // The mine on show.

  KV_FIELDS(GUINewMines, Component, _firstMine, _secondMine, _items, _closeBtns, _okBtns, _controller);
};

}  // namespace karvoss
