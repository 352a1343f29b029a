#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class DrawQueue;

// Takes some layers off the camera on its node and draws them into a smaller picture, which it lays over that
// camera's. It saves fill rate on large, soft particles. What stands in front of the particles in that
// camera's view hides them in the small picture too.
class OffScreenParticleCamera : public Component {
 public:
  // What the screen's width and height are divided by.
  KV_NESTED_ENUM(Factor, Full = 0, Half = 2, Quarter = 4, Eighth = 8);

  LayerMask downsampleLayers;
  Factor factor = Factor::Half;
  Color clearColor = kClear;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  static void CompositeAll(DrawQueue& queue);

 private:
  Ref<Camera> shaderCamera_;
  LayerMask takenLayers_;

  KV_FIELDS(OffScreenParticleCamera, Component, downsampleLayers, factor, clearColor);
};

}  // namespace karvoss
