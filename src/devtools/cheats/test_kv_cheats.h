#pragma once

#include <vector>

#include "devtools/debug/modal_window.h"
#include "platform/scene/component.h"

namespace karvoss {

// The cheat window and its sub-menus. It goes with the scene; cheats.h has what the buttons do.
class TestKVCheats : public Component {
 public:
  // The debug bar's own action.
  static void CeateCheats();

  void Show();
  // No button leads here.
  void SaveSceneListToFile();

 private:
  using Buttons = std::vector<Norvane::DebugModule::ButtonInfo>;

  Buttons MainButtons();
  void ShowAds();
  void ShowLocations();
  void ChangeEvent();
  void ChangeProgressBossCar();
  void ShowAgainOrBuild(int& window, const std::string& title, const Buttons& buttons);
  // One button for each number, both ends included.
  void AskForNumber(const std::string& title, int first, int last, void (*chosen)(int));

  static inline Ref<TestKVCheats> _instance;

  // Dialog ids.
  int cheatsWindow = -1;
  int adsWindow = -1;
  int locationWindow = -1;  // The last other sub-menu.

  KV_FIELDS(TestKVCheats, Component, Show, SaveSceneListToFile);
};

}  // namespace karvoss
