// Volumes that hurt.
#pragma once

#include "audio/audio.h"
#include "mission/triggers/trigger_volume.h"

namespace karvoss {

// Takes all the health of whatever enters. Nothing else ends a fall into a pit.
class TRGDeathZone : public TriggerVolume {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;
};

// Wears cars down for as long as they are inside, once for each of their tagged colliders.
class DamageTrigger : public TriggerVolume {
 public:
  void OnTriggerStay(Ref<Collider> other) override;

 private:
  float damage_ = 0;  // Health per second.
  float damageEnemy_ = 0;

  KV_FIELDS(DamageTrigger, Component, (_damage, damage_), (_damage_enemy, damageEnemy_));
};

// What a car's trigger receiver suffers when it touches this object, which must be tagged "DamageTrigger".
class TRGDamageTrigger : public Component {
 public:
  float damage = 10;
  Audio::Action audioAction{};

  KV_FIELDS(TRGDamageTrigger, Component, damage, audioAction);
};

}  // namespace karvoss
