#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/key.h"
#include "platform/maths/vector.h"

namespace karvoss {

// Drives the real game without a window, as fast as the processor allows, using only what a player has: keys
// and a finger. Times are real seconds, as the player would count them. Whatever goes wrong throws a Failure.
class Playthrough {
 public:
  static constexpr double kPatience = 15;

  // The first frame starts the game, unless this has named another scene to begin with.
  static void BeginWith(const std::string& scene);
  // Quits; the next frame starts the game again on the same profile.
  static void Restart();
  // The same, on an empty profile.
  static void StartAfresh();
  static void SetFrameTime(double seconds);
  static double FrameTime();
  // Called in every frame when the scene is ready to be shown. Normally nothing is.
  static void SetDrawing(std::function<void()> draw);

  // Throws once an error has been logged that was not expected.
  static void Step();
  static void Wait(double seconds);
  // False when the time ran out first.
  [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);

  // Waits until the target stands still and a finger can reach it, and returns where. Targets are explained
  // in on_screen.h.
  static Vec2 Reach(const std::string& target);
  static void Tap(const std::string& target) { TapAt(Reach(target)); }
  static void TapAt(Vec2 pixel, double seconds = 0);
  static void Swipe(Vec2 from, Vec2 to, double seconds);
  static void PressKey(Key key, double seconds = 0);

  static void Screenshot(const std::filesystem::path& file);

  static void WatchLog();
  // From now on errors that contain the text do not count.
  static void AllowError(std::string text);
  static bool WasLogged(std::string_view text);
  static const std::vector<std::string>& UnexpectedErrors();
};

}  // namespace karvoss
