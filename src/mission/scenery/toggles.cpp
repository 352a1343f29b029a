/*
 * Switches decorations by distance, flips bodies between kinematic and simulated, and installs the
 * handler for pooled effects. The three components work independently of each other.
 */
#include "mission/scenery/toggles.h"

#include "core/pools/generation_event_in_pool.h"
#include "mission/managers/base_manager.h"
#include "platform/physics/rigid_body.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {

KV_REGISTER(RadiusDisableDecor, DisablesRigidbody, rwqrwqr);

void RadiusDisableDecor::OnFrame() {
  const Ref<MANBaseManager> mission = MANBaseManager::Instance();
  if (listObject.empty() || !mission || !mission->playerControlls) return;
  // One entry is checked per frame, so with 30 entries each is updated every 30 frames.
  const ObjectsRadius& entry = listObject[iterator_++ % listObject.size()];
  const float distance = Distance(mission->playerControlls->node->Position(), entry.objCenter->Position());
  entry.obj->SetActive(distance < (moreRadisOn ? entry.radius : radius));
}

void DisablesRigidbody::OnDisable() {
  for (const Ref<RigidBody>& body : ListRigidbody) {
    // This is a toggle: switching the object off a second time restores the first state.
    if (body) body->isKinematic = !body->isKinematic;
  }
}

void rwqrwqr::ServePooledEffects() {
  // The plus turns the lambda into a plain function pointer. The delegate is static, so it
  // outlives the component that set it.
  GenerationEventInPool::GenerateDelegate = +[](Ref<GenerationEventInPool> source) { source->Generate(); };
}

}  // namespace karvoss
