/*
 * Filters what enters by layer and applies the one change that triggerType selects to the target
 * node. Transform and GroundMoving describe their change as a function of a share, where 1 is the
 * finished state, and leave it to Change to apply it in full or over time.
 */
#include "mission/triggers/game_trigger.h"

#include "mission/scenery/movers.h"
#include "mission/terrain/curve_ground_node.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/over_time.h"

namespace karvoss {

KV_REGISTER(TRGGameTrigger);

void TRGGameTrigger::OnTriggerEnter(Ref<Collider> other) {
  const bool isOtherCar = IsOnLayer(*other, "Enemy") || IsOnLayer(*other, "Support");
  const bool isAccepted =
      IsOnLayer(*other, "Player") || (isOtherCar && activator != eTypeActivator::PlayerOnly);
  // The methods below rely on this check and use targetGameobject without one of their own.
  if (!isAccepted || !targetGameobject) return;
  switch (triggerType) {
    case eTriggerType::SwitchState: targetGameobject->SetActive(isActive); break;
    case eTriggerType::SwitchMotor: SwitchingMotor(); break;
    case eTriggerType::GameObjectTransformation: Transform(); break;
    case eTriggerType::GroundMovingVerices: GroundMoving(); break;
    case eTriggerType::SetKinematicRigid:
      if (const auto body = targetGameobject->Get<RigidBody>()) body->isKinematic = isKinematicRigidBody;
      break;
    default: break;
  }
}

void TRGGameTrigger::SwitchingMotor() const {
  // A hinge joint takes precedence; a RotationComponent is switched where there is no hinge.
  if (const auto hinge = targetGameobject->Get<HingeJoint>()) {
    hinge->useMotor = isActive;
  } else if (const auto rotation = targetGameobject->Get<RotationComponent>()) {
    rotation->isRotating = isActive;
  }
}

void TRGGameTrigger::Transform() {
  Change(
      smoothTransformating, timeTransformating,
      [this, scale = targetGameobject->LocalScale(), position = targetGameobject->Position()](float share) {
        targetGameobject->SetLocalScale(glm::mix(scale, tScale, share));
        targetGameobject->SetPosition(glm::mix(position, tPosition, share));
      });
}

void TRGGameTrigger::GroundMoving() {
  const auto ground = targetGameobject->Get<Norvane::Terrain::CurveGroundNode>();
  if (!ground) return;
  Change(smoothTerrain, timeTerrainMove,
         [this, ground, p1 = ground->p1, p2 = ground->p2, p3 = ground->p3](float share) {
           ground->p1 = glm::mix(p1, gp1, share);
           ground->p2 = glm::mix(p2, gp2, share);
           ground->p3 = glm::mix(p3, gp3, share);
           // The strips go first, since snapping one can change this ground's depth, which
           // calculateMesh then uses.
           ground->SnapChildren();
           ground->calculateMesh();
         });
}

// A smooth change that comes while another runs is dropped, not queued. Otherwise it would take
// half-moved values as its start.
void TRGGameTrigger::Change(bool smoothly, float seconds, std::function<void(float)> apply) {
  if (!smoothly) {
    apply(1);
  } else if (!changing_.IsRunning()) {
    changing_ = Start(OverTime(seconds, Pace::Game, std::move(apply)));
  }
}

}  // namespace karvoss
