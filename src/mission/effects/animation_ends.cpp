/*
 * Polls animators once a frame, to hide a node or to stop the animator and invoke calls.
 */
#include "mission/effects/animation_ends.h"

#include "platform/animation/animator.h"

namespace karvoss {

KV_REGISTER(AnimationAutoDeactivator, DisableAnimatorState, OnDisableComplete);

void AnimationAutoDeactivator::OnFrame() {
  time_ += Time::Delta();
  if (time_ > anim->StateLength()) (go ? go : node)->SetActive(false);
}

void DisableAnimatorState::OnFrame() {
  if (!animator) animator = node->Get<Animator>();
  if (!animator || !animator->IsEnabled() || !animator->IsInState(StopState)) return;
  // Once disabled, the animator fails the check above, so the calls are not repeated in the next
  // frame.
  animator->SetEnabled(false);
  Invoke(animationComplete);
}

}  // namespace karvoss
