#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// One mine's tab in the mines window.
class GUIMineTab : public Component {
 public:
  int Id() const { return _id; }
  void SetSelected(bool selected) const { _selectedObject->SetActive(selected); }
  void Initialization() const;
  void MarkerUpdate() const;

  void OnStart() override;

  Callback<int> OnClickItem;

 private:
  Ref<UiButton> _btn;
  int _id = 0;
  Ref<Node> _marker;  // The mine is full.
  Ref<Node> _lock;
  Ref<Node> _selectedObject;

  KV_FIELDS(GUIMineTab, Component, _btn, _id, _marker, _lock, _selectedObject);
};

}  // namespace karvoss
