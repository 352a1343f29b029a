/*
 * Makes held buttons act when a pointer enters and repeat each frame until it leaves, and eases a
 * cooldown image towards its charge while the ready state switches at once.
 */
#include "mission_ui/display/drive_controls.h"

#include "platform/ui/ui_image.h"

namespace karvoss {

KV_REGISTER(GUIButtonSelect, GUICooldownButton);

void GUIButtonSelect::Clicked() {
  press = true;
  onDown();
}

void GUIButtonSelect::OnPointerEnter(const PointerEvent& event) {
  UiButton::OnPointerEnter(event);
  Clicked();
}

void GUIButtonSelect::OnPointerExit(const PointerEvent& event) {
  UiButton::OnPointerExit(event);
  press = false;
}

void GUIButtonSelect::OnFrame() {
  if (press) onPress();
}

void GUICooldownButton::SetProgress(float progress) {
  _currentProgress = progress;
  _button->interactable = progress >= 1;
  _obj->SetActive(progress >= 1);
}

void GUICooldownButton::OnFrame() {
  constexpr float kCatchUpPerSecond = 10;
  // At 60 frames a second each frame closes about a sixth of the remaining gap.
  _cooldownImage->SetFill(Lerp(_cooldownImage->Fill(), _currentProgress, Time::Delta() * kCatchUpPerSecond));
}

}  // namespace karvoss
