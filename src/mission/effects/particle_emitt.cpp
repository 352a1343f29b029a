/*
 * Drives the emission of several lists of particle systems from one switch. The last state is kept
 * in emissionState_, and each call compares it with the new one.
 */
#include "mission/effects/particle_emitt.h"

#include "platform/particles/particle_system.h"

namespace karvoss {
namespace {

void SetEmission(const std::vector<Ref<ParticleSystem>>& systems, bool emitting) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (system) system->emission = emitting;
  }
}

}  // namespace

KV_REGISTER(ParticleEmitt);

void ParticleEmitt::OnStart() {
  SetEmission(alwaysEmitt, true);
  // Passing the saved state back applies it without a replay, because emit and emissionState_ are
  // then equal.
  SetEmitParticles(emissionState_);
}

void ParticleEmitt::SetEmitParticles(bool emit) {
  for (const Ref<ParticleSystem>& system : playOnStart) {
    // emissionState_ still holds the previous state here, so a second call with true does not
    // restart effects that are already playing.
    if (system && emit && !emissionState_) system->Replay();
  }
  SetEmission(emitParticles, emit);
  if (includeAlwaysEmitt) SetEmission(alwaysEmitt, emit);
  emissionState_ = emit;
}

}  // namespace karvoss
