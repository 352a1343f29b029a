// Soft spots of shadow that follow objects over uneven ground.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Projector;

// Says what a level's ground is, so that spots fall on it and on obstacles, but not on cars.
class MANShadowProjectionManager : public Component {
 public:
  Ref<Node> root;  // The ground's meshes are within it.

  void CreateProjectionReceiver(Projector& projector) const;

  KV_FIELDS(MANShadowProjectionManager, Component, root);
};

// Has the level's ground, if it names one, receive a projector.
class ACTProjectorReceiver : public Component {
 public:
  Ref<Projector> projector;

  void OnStart() override;

  KV_FIELDS(ACTProjectorReceiver, Component, projector);
};

// Keeps a copy of a projector at its object, clipped to a slab around the ground below.
class ProjectorFollower : public Component {
 public:
  Ref<Projector> prototype;

  void OnCreate() override;
  void OnEnable() override { ShowProjector(true); }
  void OnDisable() override { ShowProjector(false); }
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void ShowProjector(bool shown) const;
  void ClipToGround() const;

  float radius_ = 30;  // Units, at the object's first scale.
  float dist_ = 2;     // Half the slab's thickness.
  float aspectRatio_ = 1;
  Ref<Projector> projection_;
  float startHeading_ = 0;
  float originScale_ = 1;

  KV_FIELDS(ProjectorFollower, Component, prototype, (_radius, radius_), (_dist, dist_),
            (_aspectRatio, aspectRatio_));
};

}  // namespace karvoss
