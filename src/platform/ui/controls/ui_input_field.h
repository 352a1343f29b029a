#pragma once

#include "platform/ui/controls/ui_control.h"

namespace karvoss {

class UiImage;
class UiText;

// One line of text that the player types. A tap gives it the keyboard; Enter or a tap elsewhere takes it
// away.
class UiInputField : public UiControl {
 public:
  UiInputField() { sinks = false; }

  Ref<UiText> label;
  Ref<Node> placeholder;  // Shown while the text is empty.
  Ref<UiImage> caret;     // A child of the label; also marks the selection.
  Color selectionColor{1, 0.72f, 0.11f, 0.4f};
  int maxLength = 0;  // In characters; 0 is no limit.

  Event<const std::string&> onChanged;
  Event<const std::string&> onEndEdit;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  bool IsFocused() const { return focused_; }
  void Focus();
  void Unfocus();
  // Both ends are counted in characters; they are equal when nothing is selected.
  size_t Caret() const { return caret_; }
  size_t SelectionAnchor() const { return selectionAnchor_; }
  // Also drops the selection.
  void MoveCaret(size_t position);

  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override { Unfocus(); }
  void OnLateFrame() override;

 protected:
  // It has got the keyboard. Selects the whole text.
  virtual void OnSelect();

 private:
  void ReadKeys();
  // In place of the selection, or else of so many characters before and after the caret.
  void Insert(std::string_view typed, size_t before, size_t after);
  void ShowCaret();

  std::string text_;
  bool focused_ = false;
  size_t caret_ = 0;
  size_t selectionAnchor_ = 0;

  KV_FIELDS(UiInputField, UiControl, (text, text_), label, placeholder, caret, selectionColor, maxLength);
};

}  // namespace karvoss
