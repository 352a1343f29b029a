// Components that hide their object. Only content uses them.
#include "platform/animation/animator.h"

namespace karvoss {

// For buttons and animation events.
class SelfHiding : public Component {
 public:
  void DisableObject() { node->SetActive(false); }

  KV_FIELDS(SelfHiding, Component, DisableObject);
};

// Marks what no platform of the game shows.
class IOSObject : public Component {
 public:
  void OnStart() override { node->SetActive(false); }
};

class DisableExitAnimatorObject : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator) override {
    animator.Rebind();
    animator.SetEnabled(false);
  }
};

class ExitDisableStateObject : public StateBehaviour {
 public:
  void OnStateExit(Animator& animator) override {
    animator.Rebind();
    animator.node->SetActive(false);
  }
};

KV_REGISTER(SelfHiding, IOSObject, DisableExitAnimatorObject, ExitDisableStateObject);

}  // namespace karvoss
