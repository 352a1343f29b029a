#pragma once

#include "platform/scene/component.h"

// The two labels of a mega-pack's card that run down while it is open.
namespace karvoss {

class UiText;

// How many people it is still there for: from the offer's `startValue` at its opening to 0 at its close.
class GUITimePeople : public Component {
 public:
  static int CountPeople(int pack);

  void OnEnable() override { OnFrame(); }
  void OnFrame() override;

 private:
  int currentMegapack = 0;
  std::string key;  // Of a text with "*" for the count.
  Ref<UiText> text;

  KV_FIELDS(GUITimePeople, Component, currentMegapack, key, text);
};

class GUITimeTextMegapack : public Component {
 public:
  void OnEnable() override { OnFrame(); }
  void OnFrame() override;

 private:
  int megapack = 0;
  Ref<UiText> timeText;

  KV_FIELDS(GUITimeTextMegapack, Component, megapack, timeText);
};

}  // namespace karvoss
