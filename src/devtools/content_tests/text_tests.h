#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiText;

// Pages through the missions' titles and dialogues. A key without a text shows "ERROR", and is replaced in
// the loaded table by a key that looks like it, so that the next visit shows that key's text.
class TestLocalizationDialogues : public Component {
 public:
  static constexpr std::string_view kMissions = "Config/CNFTasksRelations";

  Ref<UiText> MissionName;
  Ref<UiText> dialogueName;
  Ref<UiText> rewardDialogueName;
  Ref<UiText> dialogue;
  Ref<UiText> rewardDialogues;
  Ref<UiButton> next;
  Ref<UiButton> prev;
  int step = 0;  // The mission shown.

  void OnStart() override;

  // Clamped to the table.
  void SetStep(int i);
  // The key's text, or "ERROR"; when `change` is set, a key that looks like it takes the key's place.
  static std::string SetText(std::string& key, bool change);
  static std::string SetHeaderName(std::string& key);

  KV_FIELDS(TestLocalizationDialogues, Component, MissionName, dialogueName, rewardDialogueName, dialogue,
            rewardDialogues, next, prev, SetStep);
};

// From a level scene opened on its own, back to the hub.
class TestGoToDefaultScene : public Component {
 public:
  void OnStart() override;

  KV_FIELDS(TestGoToDefaultScene, Component);
};

// Packs six scores and unpacks them.
class gdfgdfgd : public Component {
 public:
  void OnStart() override;

  KV_FIELDS(gdfgdfgd, Component);
};

}  // namespace karvoss
