#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class ParticleSystem;
class SkidMarks;

// Leaves marks and smoke while the wheel on its node slips. All wheels of a scene share one drawer.
class SkidmarksController : public Component {
 public:
  Ref<ParticleSystem> particleSmoke;  // Optional.
  float forwardCoof = 1;              // How much each kind of slip counts.
  float sideCoof = 1;
  Event<float> sliping;  // With the mark's intensity.

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  Ref<SkidMarks> drawer_;
  int index_ = -1;  // The last mark of the strip being drawn.

  KV_FIELDS(SkidmarksController, Component, particleSmoke, forwardCoof, sideCoof);
};

// Remembers where the scene's decals, which are projectors with a picture, lie, and puts them back.
class DecalBase : public Component {
 public:
  void FindAllDecal();
  void RecoveryPosition();

 private:
  struct DecalBaseElement {
    Ref<Node> decal;
    Vec3 position{};
    Vec3 scale{};
    Quat rotation = kNoRotation;
  };
  std::vector<DecalBaseElement> decalElemets_;

  KV_FIELDS(DecalBase, Component, FindAllDecal, RecoveryPosition);
};

}  // namespace karvoss
