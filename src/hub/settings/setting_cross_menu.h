#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIResetProgress;
class UiButton;
class UiGroup;
class UiToggle;

// The settings screen, both in the hub and in a mission's pause menu. It shows one page at a time.
class SettingCrossMenu : public Component {
 public:
  struct Page {
    Ref<UiButton> tab;
    Ref<Node> highlight;
    Ref<UiGroup> panel;

    KV_RECORD(Page, tab, highlight, panel);
  };

  void ClickHandlerNextControls();
  void ClickHandlerBack();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Animator> AnimationPlay;

 private:
  static constexpr int kControlsPage = 0;
  static constexpr int kResetPage = 4;

  void OpenPage(int index);
  void ActiveWindowsSetting(int index);
  void ShowControls();
  Routine PlayAnimationBack();

  std::vector<Page> pages;  // Controls, language, credits, audio, reset, tutorial.
  Ref<UiButton> BackButton;
  Ref<UiButton> NextControls;
  std::vector<Ref<Node>> ListControls;  // A picture of each control scheme.
  Ref<GUIResetProgress> ResetProgress;
  Ref<UiToggle> tutorialToggle;
  float timerLoad = 0.2f;  // Seconds in which a page fades in.

  int lastWindow = kControlsPage;  // Where a cancelled reset returns to.
  RoutineHandle closing_;

  KV_FIELDS(SettingCrossMenu, Component, pages, BackButton, NextControls, ListControls, ResetProgress,
            tutorialToggle, AnimationPlay, timerLoad);
};

}  // namespace karvoss
