#pragma once

#include <cstdint>

namespace karvoss {

// Frame time, in seconds. Calendar time is the Clock's.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  // A slower frame counts as this long in game time, so that physics cannot fall ever further behind.
  static constexpr float kLongestFrame = 1.f / 3;

  // Game time since the last frame; inside a physics step, the step.
  static float Delta();
  static float UnscaledDelta();
  // Game time since the start.
  static float Now();
  // Real time since the start, as of the beginning of this frame. It never runs backwards.
  static double Real();
  static int64_t Frame();

  // Zero stops game time. The smallest positive float all but stops it, and is kept apart from zero.
  static float Scale();
  static void SetScale(float scale);

  // How far this frame lies between the last physics step and the next, in 0..1.
  static float PhysicsBlend();
  static bool InPhysicsStep();

 private:
  friend class Frames;
  static void BeginFrame(double realSeconds);
  // Returns false, and ends the stepping, once physics has caught up with the frame.
  static bool NextPhysicsStep();
};

}  // namespace karvoss
