#pragma once

#include <memory>
#include <optional>

#include "platform/animation/state_graph.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class Rig;

// Code that a state names as its "behaviour". The animator adds it to its own node, unless it is there
// already. Both calls may disable, rebind or hide the animator.
class StateBehaviour : public Component {
 public:
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

// Plays clips on its node and those around it; docs/animation.md has the format and the rules.
// Hiding the node rewinds it and restores the pose. Disabling it freezes both.
class Animator : public Component {
 public:
  // Auto is real time on the layer "UI", and game time elsewhere.
  KV_NESTED_ENUM(Timing, Auto, Game, Real);

  Animator();
  ~Animator() override;

  Animation play;
  Timing time = Timing::Auto;
  float speed = 1;

  // A trigger stays set until a transition takes it. Names that no transition reads are harmless.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { parameters_.Consume(name); }
  void SetBool(std::string_view name, bool value) { parameters_.Set(name, value); }
  void SetInt(std::string_view name, int value) { parameters_.Set(name, float(value)); }
  void SetFloat(std::string_view name, float value) { parameters_.Set(name, value); }
  bool GetBool(std::string_view name) const { return parameters_.Get(name) != 0; }
  float GetFloat(std::string_view name) const { return parameters_.Get(name); }

  // Goes to the state at once, unless it is there already. An unknown name or a hidden node does nothing.
  void Play(const std::string& state);
  // Like Play, but always from the state's beginning.
  void Replay(const std::string& state);
  // Applies the state's pose at that second, without playing it.
  void Sample(const std::string& state, float seconds);
  // Back to the first state, the first parameters and the pose at rest.
  void Rebind();

  // During a transition these still describe the state that is being left. Lengths are in seconds.
  const std::string& StateName() const { return State(current_).name; }
  bool IsInState(std::string_view name) const { return StateName() == name; }
  float StateLength() const { return LengthOf(current_); }
  bool StateHasClip() const { return !State(current_).clip.IsEmpty(); }

  bool IsInTransition() const { return next_.has_value(); }
  // Empty and 0 outside a transition.
  std::string NextStateName() const { return next_ ? State(*next_).name : ""; }
  float NextStateLength() const { return next_ ? LengthOf(*next_) : 0; }

  // Also before the animator has ever run.
  template <class T>
  Ref<T> GetBehaviour() {
    AddBehaviours();
    return node->Get<T>();
  }

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  static void StepAll();

 private:
  const AnimatorState& State(size_t index) const { return play.Graph().states[index]; }
  size_t PlayingState() const { return next_.value_or(current_); }
  float SpeedOf(size_t index) const;
  float LengthOf(size_t index) const;
  float Delta() const;
  Rig& BoundRig();

  void AddBehaviours();
  Ref<StateBehaviour> Behaviour(const std::string& className);
  bool Notify(size_t state, void (StateBehaviour::*hook)(Animator&));

  void Step();
  bool EnterState();
  bool Advance(float delta);
  void Finish(Clip::Ending ending);
  void BeginTransition(const StateTransition& transition);
  bool LeaveFor(size_t state);
  void RestartClock();
  void Rewind();

  AnimatorParameters parameters_;
  std::unique_ptr<Rig> rig_;
  size_t current_ = 0;
  std::optional<size_t> next_;
  float stateTime_ = 0;           // Of the playing state: the next one during a transition.
  float transitionTime_ = 0;      // Seconds.
  std::optional<float> posedAt_;  // The state time of the last pose.
  bool entered_ = false;          // The current state's behaviours know that it has begun.
  bool listed_ = false;           // Among the animators that are stepped.
  uint32_t jumps_ = 0;            // Tells a step that code which it called has changed the state.
  std::optional<int64_t> hiddenTriggerFrame_;

  KV_FIELDS(Animator, Component, play, time, speed, SetTrigger, Play, Replay, Rebind);
};

}  // namespace karvoss
