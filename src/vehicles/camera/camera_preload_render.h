#pragma once

#include "platform/render/camera.h"

namespace karvoss {

// Draws an object once into a tiny picture, so that its meshes and materials are ready before it is seen.
// After that one picture its camera draws to the screen again, so a camera that should stay unseen is kept
// disabled: the draw is made enabled or not.
class CONCameraPreloadRender : public Component {
 public:
  Ref<Camera> activeCamera;

  void OnCreate() override;
  void PreLoadObject(Ref<Node> object);

 private:
  KV_FIELDS(CONCameraPreloadRender, Component, activeCamera, PreLoadObject);
};

}  // namespace karvoss
