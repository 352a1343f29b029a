// Pooled effects that follow something in flight and linger a little after it is gone.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class ParticleSystem;
class TrailRenderer;

class Follower : public Component {
 public:
  void SetTarget(Ref<Node> target) { pos = target; }

  void OnStart() override { startRotation = node->Rotation(); }
  void OnFrame() override;
  void OnDisable() override { pos = {}; }

 private:
  // Returns the seconds until nothing is left of it.
  virtual float BeginFading() = 0;
  Routine HideAfter(float seconds);

  Ref<Node> pos;  // What it follows; a rocket sets it.
  Quat startRotation = kNoRotation;

  KV_FIELDS(Follower, Component, pos);
};

class ACTTrailFolower : public Follower {
 public:
  Ref<TrailRenderer> trail;

 private:
  float BeginFading() override;

  KV_FIELDS(ACTTrailFolower, Follower, trail);
};

class ACTParticleFolower : public Follower {
 public:
  Ref<ParticleSystem> particle;

  void OnEnable() override;

 private:
  float BeginFading() override;

  KV_FIELDS(ACTParticleFolower, Follower, particle);
};

}  // namespace karvoss
