// Components that act when an animation, or an object, is done.
#pragma once

#include "platform/scene/calls.h"

namespace karvoss {

class Animator;

// Hides an object once the animator's current state has had its length.
class AnimationAutoDeactivator : public Component {
 public:
  Ref<Animator> anim;
  Ref<Node> go;  // Left out: its own node.

  void OnEnable() override { time_ = 0; }
  void OnFrame() override;

 private:
  float time_ = 0;

  KV_FIELDS(AnimationAutoDeactivator, Component, anim, go);
};

// Disables an animator when it reaches a state.
class DisableAnimatorState : public Component {
 public:
  Ref<Animator> animator;  // Left out: the one on its node.
  std::string StopState;
  Calls animationComplete;

  void OnFrame() override;

  KV_FIELDS(DisableAnimatorState, Component, animator, StopState, animationComplete);
};

// Calls whatever content asks for whenever its node is hidden.
class OnDisableComplete : public Component {
 public:
  Calls OnComplete;

  void OnDisable() override { Invoke(OnComplete); }

  KV_FIELDS(OnDisableComplete, Component, OnComplete);
};

}  // namespace karvoss
