// Volumes that bring something into the mission, once.
#pragma once

#include "mission/objectives/death_match_manager.h"
#include "mission/triggers/trigger_volume.h"

namespace karvoss {

// Brings in one enemy when the player or the support car passes.
class TRGEnemyActivator : public TriggerCurtain {
 public:
  int choosenIndex = 0;  // A row of the enemy table; one beyond it means the last.
  int choosenDifficulty = 1;
  Vec3 position{};             // Where it appears, relative to this node.
  float activationOffset = 0;  // It acts once the player is this far beyond this node.
  bool isBoss = false;

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool activated_ = false;

  KV_FIELDS(TRGEnemyActivator, Component, choosenIndex, choosenDifficulty, position, activationOffset,
            isBoss);
};

class TRGCompanionActivator : public TriggerCurtain {
 public:
  Vec3 position{};            // Where the companion appears, relative to this node.
  float activationPoint = 0;  // It drives once the player is this far beyond this node.

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool activated_ = false;

  KV_FIELDS(TRGCompanionActivator, Component, position, activationPoint);
};

class TRGGhostActivator : public TriggerBox {
 public:
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool activated_ = false;
};

// Begins a zone in which enemies arrive on a schedule. The zone holds nobody by itself: that takes a gate.
class TRGDeathMatch : public TriggerBox {
 public:
  float needTime = 0;  // Seconds.
  std::vector<DeathZoneCars> carItems;
  Ref<Animator> animAfterPass;  // Gets the trigger `needKey` when the time is over.
  std::string needKey;

  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  bool activated_ = false;

  KV_FIELDS(TRGDeathMatch, Component, needTime, carItems, animAfterPass, needKey);
};

class TRGDialogue : public TriggerCurtain {
 public:
  std::string dialogueName;

  void OnTriggerEnter(Ref<Collider> other) override;

  KV_FIELDS(TRGDialogue, Component, dialogueName);
};

}  // namespace karvoss
