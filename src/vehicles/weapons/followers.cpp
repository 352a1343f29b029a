#include "vehicles/weapons/followers.h"

#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon.h"

namespace karvoss {

KV_REGISTER(Follower, ACTTrailFolower, ACTParticleFolower);

void Follower::OnFrame() {
  if (!pos) return;
  node->SetPosition(pos->Position());
  node->SetRotation(startRotation * pos->Rotation());
  if (pos->IsActiveInScene()) return;
  // It lets go, or it would streak across the screen when the pool hands its rocket out again.
  pos = {};
  Start(HideAfter(BeginFading()));
}

Routine Follower::HideAfter(float seconds) {
  co_await Seconds(seconds);
  node->SetActive(false);
}

float ACTTrailFolower::BeginFading() { return trail->time; }

void ACTParticleFolower::OnEnable() { particle->emission = true; }

float ACTParticleFolower::BeginFading() {
  particle->emission = false;
  return particle->lifetime.most;
}

}  // namespace karvoss
