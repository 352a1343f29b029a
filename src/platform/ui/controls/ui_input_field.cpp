/*
 * Edits a line of text from the keyboard while the field has focus. Each frame reads the keys
 * first, then copies the text to the label and places the caret by it. Typing and deleting go
 * through Insert to SetText, which cleans, limits and announces the text. Positions count
 * characters, while the text itself is stored as UTF-8 bytes.
 */
#include "platform/ui/controls/ui_input_field.h"

#include "platform/input/input.h"
#include "platform/text/format.h"
#include "platform/text/utf8.h"
#include "platform/ui/pointer/pointers.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(UiInputField);

// A caption is shown and kept; a control character would be neither seen nor wanted.
void UiInputField::SetText(std::string text) {
  std::u32string characters = DecodeUtf8(text);
  if (std::erase_if(characters, IsControlCharacter) > 0) text = EncodeUtf8(characters);
  // Comes after the control characters are gone, so they use up none of the limit. The cut falls
  // between characters, though resize counts bytes.
  if (maxLength > 0) text.resize(FirstCodePoints(text, maxLength).size());
  if (text == text_) return;
  text_ = std::move(text);
  // Brings the caret back within a shorter text before listeners hear of the change.
  MoveCaret(caret_);
  onChanged(text_);
}

void UiInputField::Focus() {
  if (!std::exchange(focused_, true)) OnSelect();
}

void UiInputField::Unfocus() {
  // The flag is cleared before the event, so a listener that unfocuses or disables the field does
  // not raise it again.
  if (std::exchange(focused_, false)) onEndEdit(text_);
}

void UiInputField::MoveCaret(size_t position) {
  caret_ = selectionAnchor_ = std::min(position, CountCodePoints(text_));
}

void UiInputField::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Focus();
}

void UiInputField::OnLateFrame() {
  if (focused_) ReadKeys();
  if (placeholder) placeholder->SetActive(text_.empty());
  label->rich = false;
  label->text = text_;
  if (caret) ShowCaret();
}

void UiInputField::OnSelect() {
  // With the anchor at the start and the caret at the end, the first character typed replaces
  // everything.
  selectionAnchor_ = 0;
  caret_ = CountCodePoints(text_);
}

void UiInputField::ReadKeys() {
  if (!Input::TypedText().empty()) Insert(Input::TypedText(), 0, 0);
  if (Input::KeyPressed(Key::Backspace)) Insert("", 1, 0);
  if (Input::KeyPressed(Key::Delete)) Insert("", 0, 1);
  // Raising the caret to at least 1 first keeps the unsigned subtraction from wrapping at the
  // start of the text.
  if (Input::KeyPressed(Key::Left)) MoveCaret(std::max<size_t>(caret_, 1) - 1);
  if (Input::KeyPressed(Key::Right)) MoveCaret(caret_ + 1);
  if (Input::KeyPressed(Key::Home)) MoveCaret(0);
  // The size in bytes is at least the number of characters, and MoveCaret cuts it down to that.
  if (Input::KeyPressed(Key::End)) MoveCaret(text_.size());
  const bool tappedElsewhere =
      Input::PointerPressed() && Pointers::PressTargetOf(Pointers::HitAt(Input::PointerPosition())) != node;
  if (Input::KeyPressed(Key::Enter) || tappedElsewhere) Unfocus();
}

void UiInputField::Insert(std::string_view typed, size_t before, size_t after) {
  size_t first = std::min(caret_, selectionAnchor_), end = std::max(caret_, selectionAnchor_);
  // Only without a selection do `before` and `after` count: Backspace with the caret at 2 in
  // "abcd" removes the range 1 to 2 and leaves "acd". An end past the text is harmless, as erase
  // stops there.
  if (first == end) {
    first -= std::min(first, before);
    end += after;
  }
  std::u32string characters = DecodeUtf8(text_), inserted = DecodeUtf8(typed);
  std::erase_if(inserted, IsControlCharacter);
  characters.erase(first, end - first);
  // Trims what is typed rather than the text behind it: with a limit of 5 and 4 characters left, a
  // paste of 3 keeps its first. The inner min stops the room from wrapping below 0.
  if (maxLength > 0)
    inserted.resize(std::min(inserted.size(), maxLength - std::min<size_t>(maxLength, characters.size())));
  SetText(EncodeUtf8(characters.insert(first, inserted)));
  MoveCaret(first + inserted.size());
}

void UiInputField::ShowCaret() {
  constexpr float kCaretWidth = 2;
  const bool selects = caret_ != selectionAnchor_;
  const bool blinkedOff = std::fmod(Time::Real(), 1) > 0.5;
  caret->SetEnabled(focused_ && (selects || !blinkedOff));
  caret->color = selects ? selectionColor : label->color;
  const Vec2 min = label->CaretAt(std::min(caret_, selectionAnchor_)).min;
  const Vec2 max = label->CaretAt(std::max(caret_, selectionAnchor_)).max + Vec2(kCaretWidth, 0);
  const Ref<UiRect> rect = UiRect::Of(caret->node);
  rect->SetSize(max - min);
  // Area depends on the size, so this follows SetSize. Subtracting its corner puts the rect's
  // lower left at `min` wherever the pivot is.
  rect->SetLocalPosition(min - rect->Area().min);
}

}  // namespace karvoss
