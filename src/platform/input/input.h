#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/input/key.h"
#include "platform/maths/vector.h"

namespace karvoss {

// A resting finger is Stationary in every frame. A lifted one is listed once more, as Ended.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// Positions are screen pixels from the bottom left corner.
struct Touch {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
  TouchPhase phase = TouchPhase::Began;
};

// What the player is doing in this frame. The mouse is a finger: it touches while its button is held, and
// never hovers.
class Input {
 public:
  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);
  static bool KeyReleased(Key key);
  // For a screen that lies over the whole game: while it has captured the keys, the game sees none held.
  static void CaptureKeys(bool captured);
  static bool CapturedKeyPressed(Key key);
  // -1, 0 or 1, from the arrow keys and W, A, S, D.
  static float HorizontalAxis();
  static float VerticalAxis();
  // In UTF-8.
  static const std::string& TypedText();

  // In the order in which the fingers came down.
  static std::span<const Touch> Touches();
  // While it is off, fingers beyond the first are ignored.
  static void SetMultiTouch(bool enabled);
  static bool MultiTouch();

  // The first finger, read as a mouse. The position stays where the pointer was last seen.
  static Vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerPressed();
  static bool PointerReleased();
  // Notches of the mouse wheel; positive is away from the player.
  static float Wheel();
};

// How the window and playthroughs report input. Reports wait in a queue, so that a press and its release
// are never seen in the same frame, however quickly they follow each other.
class InputFeed {
 public:
  static constexpr int kMouseFinger = 0;

  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Type(std::string_view text);
  static void FingerDown(int finger, Vec2 position);
  // For a finger that is not down, this only moves the pointer position.
  static void FingerMove(int finger, Vec2 position);
  static void FingerUp(int finger, Vec2 position);
  static void TurnWheel(float notches);
  // For when the window loses the focus, and so will not hear the releases.
  static void ReleaseAll();

  // Takes this frame's reports from the queue. Every frame begins with it.
  static void BeginFrame();
};

}  // namespace karvoss
