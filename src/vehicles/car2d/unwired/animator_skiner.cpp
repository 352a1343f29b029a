/*
 * Poses an animator at a chosen point of a state, once Init has made sure that there is one. The
 * Init that takes an animator stores it and runs the same checks, so a null one leads to the same
 * search on the node.
 */
#include "vehicles/car2d/unwired/animator_skiner.h"

#include "platform/animation/animator.h"

namespace karvoss::Norvane::Car2D::Modules {

KV_REGISTER(AnimatorSkiner);

void AnimatorSkiner::Init() {
  if (!SkinChanging) {
    // The warning below is logged even if this search succeeds; the second check alone decides
    // whether Init fails.
    SkinChanging = node->Get<Animator>();
    Log::Warning(
        "You tried to init this module without skin animation, module tryed to find some animations at this "
        "G-object");
  }
  if (!SkinChanging) {
    return Log::Error(
        "To init this module you need to select skiner animation in inspector ,or set it as parameters of "
        "Init "
        "method");
  }
  SetModuleInited(true);
}

void AnimatorSkiner::Init(Ref<Animator> skin) {
  SkinChanging = skin;
  Init();
}

void AnimatorSkiner::ChangeProgres(float progress, const std::string& animation,
                                   const std::string& effectName) {
  if (!IsReady()) {
    return Log::Warning(
        "This module is't inite or enabled, please check this states and than use ChangeProgres.");
  }
  SkinChanging->Sample(animation, progress);
  if (!effectName.empty()) SkinChanging->Replay(effectName);
}

}  // namespace karvoss::Norvane::Car2D::Modules
