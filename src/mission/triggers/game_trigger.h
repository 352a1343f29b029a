#pragma once

#include "mission/triggers/trigger_volume.h"

namespace karvoss {

namespace Norvane::Terrain {
class CurveGroundNode;
}

// Changes one level object whenever a car enters.
class TRGGameTrigger : public TriggerBox {
 public:
  // AreaEffector, CameraAngle, SoundEnabler and CameraDistance are accepted in level files and do nothing.
  KV_NESTED_ENUM(eTriggerType, SwitchState, AreaEffector, SwitchMotor, CameraAngle, GameObjectTransformation,
                 SetKinematicRigid, GroundMovingVerices, SoundEnabler, CameraDistance);
  // The player's car sets off every kind; all but PlayerOnly also take the other cars.
  KV_NESTED_ENUM(eTypeActivator, Cars, PlayerOnly, AIOnly, Custom);

  eTypeActivator activator = eTypeActivator::Cars;
  eTriggerType triggerType = eTriggerType::SwitchState;
  Ref<Node> targetGameobject;
  bool isActive = false;  // For SwitchState and SwitchMotor.
  bool isKinematicRigidBody = false;

  Vec3 tPosition{};
  Vec3 tScale{};
  bool smoothTransformating = false;
  float timeTransformating = 0;  // Seconds.

  // The new control points of a terrain segment.
  Vec3 gp1{};
  Vec3 gp2{};
  Vec3 gp3{};
  bool smoothTerrain = false;
  float timeTerrainMove = 0;  // Seconds.

  void OnCreate() override { node->SetLayer(Layers::Get("GameTrigger")); }
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  void SwitchingMotor() const;
  void Transform();
  void GroundMoving();
  // Applies the change at once, or bit by bit unless one is under way.
  void Change(bool smoothly, float seconds, std::function<void(float)> apply);

  RoutineHandle changing_;

  KV_FIELDS(TRGGameTrigger, Component, activator, triggerType, targetGameobject, isActive,
            isKinematicRigidBody, tPosition, tScale, smoothTransformating, timeTransformating, gp1, gp2, gp3,
            smoothTerrain, timeTerrainMove);
};

}  // namespace karvoss
