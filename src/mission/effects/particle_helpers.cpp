/*
 * Advances particle systems by unscaled time, and clears a trail whenever its node is switched on
 * or off.
 */
#include "mission/effects/particle_helpers.h"

#include "platform/particles/particle_system.h"
#include "platform/particles/ribbon.h"

namespace karvoss {

KV_REGISTER(ParticaleAnimator, UnscaledParticle, TrailReset);

void ParticaleAnimator::OnCreate() {
  if (!particle) particle = node->Get<ParticleSystem>();
}

void ParticaleAnimator::OnFrame() { particle->Simulate(Time::UnscaledDelta()); }

void UnscaledParticle::OnFrame() {
  // At scale zero, scaled time adds nothing, so this unscaled step is what moves the particles.
  if (Time::Scale() == 0) node->Get<ParticleSystem>()->Simulate(Time::UnscaledDelta());
}

void TrailReset::OnCreate() {
  if (!trail) trail = node->Get<TrailRenderer>();
}

void TrailReset::OnEnable() { trail->Clear(); }

}  // namespace karvoss
