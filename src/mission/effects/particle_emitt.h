#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class ParticleSystem;

// Switches a group of emitters together, such as a car's exhaust.
class ParticleEmitt : public Component {
 public:
  std::vector<Ref<ParticleSystem>> emitParticles;
  std::vector<Ref<ParticleSystem>> alwaysEmitt;  // Follow the switch only with `includeAlwaysEmitt`.
  std::vector<Ref<ParticleSystem>> playOnStart;  // Replayed whenever it is switched on.
  bool includeAlwaysEmitt = false;

  bool EmitParticles() const { return emissionState_; }
  void SetEmitParticles(bool emit);

  void OnStart() override;

 private:
  bool emissionState_ = false;

  KV_FIELDS(ParticleEmitt, Component, emitParticles, alwaysEmitt, playOnStart, includeAlwaysEmitt,
            (_emissionState, emissionState_));
};

}  // namespace karvoss
