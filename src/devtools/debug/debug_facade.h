#pragma once

#include <string>

#include "platform/scene/component.h"

namespace karvoss::Norvane::DebugModule {

class Console;

// The hidden bar at the top of the screen: frame rate, log, and one action that the game chooses. A swipe of
// several fingers, or F12, shows and hides it. Once made, it stays for the whole run.
class DebugFacade : public Component {
 public:
  static bool Init();
  // Whether the panel was made: the developer's cheats are on.
  static bool IsMade() { return static_cast<bool>(p_instance); }

  // Whether the bar is shown. Neither makes the panel, and showing it this way does not start the log.
  static bool isDebug() { return p_instance && p_instance->pIsDebug; }
  static void SetIsDebug(bool shown);

  // Both make the panel.
  static Callback<> CustomAction();
  static void SetCustomAction(Callback<> action);

  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnShow();
  void OnHide();
  void OnFirstOpen();
  void OnReceiveLog(const LogEntry& log);
  void DrawBar();
  void OnFPS();
  void OnConsole();
  void RefreshConsole();

  static inline Ref<DebugFacade> p_instance;

  bool pIsDebug = false;
  bool isFirstOpen = false;
  Ref<Console> console;
  Callback<> customAction;
  size_t counletter = 0;  // Characters gathered since the text was last emptied.
  std::string s;          // The gathered text.
};

}  // namespace karvoss::Norvane::DebugModule
