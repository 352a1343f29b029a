#include "platform/ui/controls/ui_input_field.h"

namespace karvoss {

// A text field that takes the keyboard without selecting its text.
class CustomInputField : public UiInputField {
 public:
  // In the next frame.
  void SelectAndMoveCaret() { _needToActive = true; }

  void OnFrame() override {
    if (std::exchange(_needToActive, false)) Focus();
  }

 private:
  void OnSelect() override { MoveCaret(0); }

  bool _needToActive = false;
};

// Gives a field the keyboard whenever this is shown.
class GUIInputFieldAutoSelect : public Component {
 public:
  void OnEnable() override { content->SelectAndMoveCaret(); }

 private:
  Ref<CustomInputField> content;

  KV_FIELDS(GUIInputFieldAutoSelect, Component, content);
};

KV_REGISTER(CustomInputField, GUIInputFieldAutoSelect);

}  // namespace karvoss
