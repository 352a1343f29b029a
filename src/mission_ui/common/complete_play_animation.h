#pragma once

#include "platform/animation/animator.h"

namespace karvoss {

// When its state is left, switches the animator off and says so.
class CompletePlayAnimation : public StateBehaviour {
 public:
  Event<> OnCompleteShow;

  void OnStateExit(Animator& animator) override;
};

}  // namespace karvoss
