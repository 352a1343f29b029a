#pragma once

#include "core/pools/pool.h"
#include "platform/physics/contacts.h"
#include "vehicles/actors/actor.h"

namespace karvoss {

// A pooled homing rocket. It flies along its -z, ever faster and turning ever tighter, and bursts on anything
// solid. It hides itself at creation, so a pool must store it shown.
class ACTMissileRocket : public CONActor, public TriggerListener {
 public:
  Ref<RigidBody> rigid;
  Ref<Node> trailPosition;
  Pool::eTypePool follower = Pool::eTypePool::RocketSmoke_1;  // Its trail.
  float _splashPower = 220;
  float _splashDistance = 7;

  // Given at the launch; ACTRocketLauncher explains them.
  std::vector<Ref<Node>> possibleTargets;
  Ref<Node> target;
  int needDir = 0;
  std::string lowPriority;
  std::vector<std::string> doNotTouch;
  float damage = 0;
  float speed = 0;
  float startHoming = 0;
  float speedCorrection = 50;
  bool customMove = false;  // Somebody else moves it.

  // Bursts at the end of this frame.
  void Explosion() { Start(Explode()); }
  // Changes whenever a flight ends, which tells a holder that the rocket is no longer theirs.
  int FlightsEnded() const { return flightsEnded_; }
  // With a side, only targets on that side count, unless there are none.
  Ref<Node> ClosestTarget(int dir) const;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  void Fly();
  Routine Explode();

  float homing = 0;
  float time = 0;  // Since it last found a target.
  int flightsEnded_ = 0;

  KV_FIELDS(ACTMissileRocket, CONActor, rigid, trailPosition, follower, _splashPower, _splashDistance);
};

}  // namespace karvoss
