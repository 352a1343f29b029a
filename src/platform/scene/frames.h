#pragma once

#include "platform/state/process_state.h"

namespace karvoss {

class Component;

// The places in a frame where the engine's facilities do their work, in the order in which they come.
enum class Phase {
  Background,     // After scene loads: answers of services, the store.
  Input,          // Keys and pointers are dispatched.
  BeforePhysics,  // Once a step, before the components' step hooks.
  Physics,        // Once a step, between the components' step hooks and the routines that wait for a step.
  AfterPhysics,   // Once a frame, before the frame hooks: interpolation.
  Animation,      // After frame hooks and routines, before the late hooks.
  Layout,         // After the late hooks.
  Effects,        // Particles, trails, sound. The frame is drawn after this.
  EndOfFrame,     // After the end-of-frame routines and the frame's destructions.
};

class Frames {
 public:
  // Runs one frame that lasts so much real time. `draw` is called when the scene is ready to be shown.
  static void Step(double realSeconds, const std::function<void()>& draw = {});

  static bool AddSystem(Phase phase, void (*system)(), int order = 0);
  // Runs one phase outside a frame, as when something must be laid out at once.
  static void RunPhase(Phase phase);

 private:
  friend class Component;
  static void Enrol(Component& component);
  static void RunStartHooks();
  static void StepPhysics();
};

}  // namespace karvoss

// Has a function called in every frame: KV_SYSTEM(Phase::Effects, &MoveParticles). An optional third argument
// orders the systems of one phase. For .cpp files.
#define KV_SYSTEM(...) \
  [[maybe_unused]] static const bool KV_JOIN(kSystem, __LINE__) = ::karvoss::Frames::AddSystem(__VA_ARGS__)
