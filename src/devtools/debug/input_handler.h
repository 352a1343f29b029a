/*
 * Holds one callback for the press and one for the release; setting either replaces the one
 * before.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss::Norvane::DebugModule {

// Passes the presses on its node to whoever asks for them.
class InputHandler : public Component, public PressHandler {
 public:
  void SetPointerDownAction(Callback<> action) { pointerDownAction = std::move(action); }
  void SetPointerUpAction(Callback<> action) { pointerUpAction = std::move(action); }

  void OnPointerDown(const PointerEvent&) override {
    pointerDown = true;
    pointerDownAction();
  }
  void OnPointerUp(const PointerEvent&) override {
    // A release counts only after a press on this node. The flag is cleared before the callback
    // runs, so one press leads to one release at most.
    if (std::exchange(pointerDown, false)) pointerUpAction();
  }

 private:
  bool pointerDown = false;
  Callback<> pointerDownAction;
  Callback<> pointerUpAction;
};

}  // namespace karvoss::Norvane::DebugModule
