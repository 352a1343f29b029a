#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class ParticleSystem;
class TrailRenderer;

// Runs a particle system on real time.
class ParticaleAnimator : public Component {
 public:
  Ref<ParticleSystem> particle;  // Left out: the one on its node.

  void OnCreate() override;
  void OnFrame() override;

  KV_FIELDS(ParticaleAnimator, Component, particle);
};

// Runs the particle system on its node on real time, but only while game time is stopped.
class UnscaledParticle : public Component {
 public:
  void OnFrame() override;
};

// Keeps a pooled object from drawing a streak from its last place.
class TrailReset : public Component {
 public:
  Ref<TrailRenderer> trail;  // Left out: the one on its node.

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { OnEnable(); }

  KV_FIELDS(TrailReset, Component, trail);
};

}  // namespace karvoss
