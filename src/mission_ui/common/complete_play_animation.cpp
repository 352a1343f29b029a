/*
 * Disables the animator before raising the event, so listeners can enable it again.
 */
#include "mission_ui/common/complete_play_animation.h"

namespace karvoss {

KV_REGISTER(CompletePlayAnimation);

void CompletePlayAnimation::OnStateExit(Animator& animator) {
  animator.SetEnabled(false);
  OnCompleteShow();
}

}  // namespace karvoss
