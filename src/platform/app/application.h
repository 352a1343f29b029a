#pragma once

#include <string>

namespace karvoss {

// What the game may ask of the program around it, and the way by which the window's events reach the game.
class Application {
 public:
  // The game ends after this frame.
  static void Quit();
  static bool IsQuitRequested();
  // True from the quit hooks on, while everything is being destroyed.
  static bool IsQuitting();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Whether the desktop may blank the screen while the game runs.
  static bool KeepsScreenAwake();
  static void KeepScreenAwake(bool awake);
  static std::string Version();

  static bool HasFocus();
  static bool IsPaused();
  // These tell every component on an active node, unless the state is the same as before.
  static void SetFocus(bool focused);
  static void SetPaused(bool paused);

  // Sends a loss of focus and the quit hooks, destroys everything and resets all process-wide state. The game
  // can then be started again.
  static void ShutDown();
};

}  // namespace karvoss
