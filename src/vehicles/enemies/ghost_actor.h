#pragma once

#include "vehicles/actors/damage_actor.h"

namespace karvoss {

class LineRenderer;

// Drifts about a car and, once it has come close, drains its health for good.
class CONGhostActor : public CONDamageActor {
 public:
  float needSpeed = 10;       // Its top speed, in units per second.
  float damagePerSecond = 2;  // In percent of the victim's maximum health.
  Ref<LineRenderer> suckerRenderer;
  Ref<Node> followTransform;

  void OnEnable() override;

 private:
  Routine Haunt();
  Routine Drift();
  void FlyTowards(Vec3 goal);
  void Drain(CONDamageActor& victim);

  Vec3 _direction{};
  float speedUp = 0;
  float _suckTime = 0;

  KV_FIELDS(CONGhostActor, CONDamageActor, needSpeed, damagePerSecond, suckerRenderer);
};

}  // namespace karvoss
