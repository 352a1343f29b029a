#pragma once

#include <limits>

#include "platform/physics/contacts.h"

namespace karvoss {

// Fires homing rockets along its node's -z.
class ACTRocketLauncher : public Component {
 public:
  int upgrade = 0;  // Its rockets are "Missile_" and this plus one.
  float damage = 0;
  float speed = 0;                                           // Units per second at launch.
  float homming = 0;                                         // How sharply they turn at launch, per second.
  float speedCorrection = 50;                                // How much that grows in a second.
  std::vector<std::string> doNotTouch{"Player", "Support"};  // Tags that their splash spares.
  std::string lowPriority = "EnemyStatic";                   // The tag of targets of last resort.

  // `dir` says where to look first for a new target: 1 ahead, -1 behind, 0 anywhere.
  void Fire(std::vector<Ref<Node>> possibleTargets, Ref<Node> currentTarget, int dir);

  void OnDisable() override;

  KV_FIELDS(ACTRocketLauncher, Component, upgrade, damage, speed, homming, speedCorrection, doNotTouch,
            lowPriority);
};

// A trigger volume that fires its launcher, in turn, at all enemy cars that have ever entered it.
class ACTRocketZone : public Component, public TriggerListener {
 public:
  Ref<ACTRocketLauncher> launcher;
  float cooldown = 0.3f;  // Seconds between rockets.

  // Hiding its node ends the firing, which starts again each time the node comes back.
  void OnEnable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  Routine FireInTurn();

  std::vector<Ref<Node>> rigids;
  RoutineHandle firing_;
  // Of game time. A zone shown again keeps to its pace, however often it has been hidden meanwhile.
  float lastLaunch_ = -std::numeric_limits<float>::infinity();

  KV_FIELDS(ACTRocketZone, Component, launcher, cooldown, rigids);
};

}  // namespace karvoss
