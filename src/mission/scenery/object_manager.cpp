/*
 * Switches distant scenery off and on again to save work. Init collects the objects of three kinds
 * through Watch, then starts CheckObjects, which compares their distance to the camera at
 * intervals and calls the stored setAwake when a state changes. Init is meant to run once per
 * level, since a second call would list the objects again and start another loop.
 */
#include "mission/scenery/object_manager.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/search.h"

namespace karvoss {
namespace {

constexpr float kCheckSeconds = 0.35f;
constexpr float kNearDistance = 40;
constexpr float kAnimatorDistance = 100;

}  // namespace

KV_REGISTER(MANObjectManager);

Ref<MANObjectManager> MANObjectManager::Instance() {
  const Ref<MANObjectManager> found = SceneInstance<MANObjectManager>();
  return found ? found : Camera::Main()->node->Add<MANObjectManager>();
}

template <class Kind>
void MANObjectManager::Watch(float needDistance, void (*setAwake)(Kind&, bool)) {
  // Objects on these layers are never listed, so nothing here can put them to sleep.
  const LayerMask alwaysAwake = LayerMask::Of({"Enemy", "Support", "Player", "UI", "Ground"});
  for (const Ref<Kind>& object : FindAll<Kind>()) {
    if (alwaysAwake.Contains(object->node->Layer())) continue;
    objects_.push_back({object->node, needDistance, [object, setAwake](bool awake) {
                          // The object may be destroyed while its entry remains in the list, so
                          // the reference is tested at each call.
                          if (object) setAwake(*object, awake);
                        }});
  }
}

void MANObjectManager::Init() {
  Watch<RigidBody>(kNearDistance, [](RigidBody& body, bool awake) { awake ? body.WakeUp() : body.Sleep(); });
  Watch<ParticleSystem>(kNearDistance, [](ParticleSystem& particles, bool awake) {
    awake ? particles.Play() : particles.Pause();
  });
  Watch<Animator>(kAnimatorDistance, [](Animator& animator, bool awake) { animator.SetEnabled(awake); });
  Start(CheckObjects());
}

Routine MANObjectManager::CheckObjects() {
  const Ref<Node> camera = Camera::Main()->node;
  while (true) {
    for (CullObject& object : objects_) {
      if (!object.node) continue;
      // Only x counts; height and depth make no difference.
      const float distance = std::abs(object.node->Position().x - camera->Position().x);
      // Acts on changes alone. With a limit of 40 an active object sleeps at 41 and wakes at 39,
      // and at exactly 40 it keeps its state. Entries start active, so far ones go to sleep on the
      // first pass.
      if (object.active ? distance > object.needDistance : distance < object.needDistance) {
        object.active = !object.active;
        object.setAwake(object.active);
      }
    }
    co_await Seconds(kCheckSeconds);
  }
}

}  // namespace karvoss
