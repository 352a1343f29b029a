#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;

// One tab of the events panel.
class GUITabEvent : public Component {
 public:
  void Init();

  void SetActive(bool shown) const { node->SetActive(shown); }
  void SetActiveSelect(bool selected) const { select->SetActive(selected); }
  void SetNewMission(bool waiting) const { newEvent->SetActive(waiting); }
  void SetLockedItem(bool locked) const { lockedEvent->SetActive(locked); }

  Callback<int> OnClickButton;

 private:
  Ref<UiButton> _clickButton;
  Ref<Node> select;
  Ref<Node> newEvent;
  Ref<Node> lockedEvent;
  int _id = 0;  // Its position among the panel's items.

  KV_FIELDS(GUITabEvent, Component, _clickButton, select, newEvent, lockedEvent, _id);
};

}  // namespace karvoss
