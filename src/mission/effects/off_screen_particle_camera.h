#pragma once

#include <memory>

#include "platform/render/image_effect.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;
class ScreenMaterial;

// Takes some layers off the camera on its node and draws them into a smaller picture, which it lays over that
// camera's. It saves fill rate on large, soft particles. The camera's depth, shrunk to the small picture's
// size, hides the particles behind its solids there; laying the picture back, the composite takes, where the
// depth of a pixel differs from that of the small pixels around it, the small pixel nearest it in depth, so
// that the particles keep to the edges of the solids.
class OffScreenParticleCamera : public Component, public ImageEffect {
 public:
  // What the screen's width and height are divided by. Full draws the layers over the picture itself.
  KV_NESTED_ENUM(Factor, Full = 0, Half = 2, Quarter = 4, Eighth = 8);

  struct DebugOptions {
    // Shows the small depth, the camera's picture and the small picture in 128-pixel squares at the top left.
    bool debugDrawBuffers = false;

    KV_RECORD(DebugOptions, debugDrawBuffers);
  };

  LayerMask downsampleLayers;
  Factor factor = Factor::Half;
  float depthThreshold = 0.005f;  // The difference in depth, times "_DepthMult", that makes an edge.
  Color clearColor = kClear;
  // Names of screen shaders: one shrinks the depth, one lays the small picture back.
  std::string downsampleDepthFastShader;
  std::string compositeShader;
  DebugOptions debugOptions;
  // In a window on a software renderer the passes cost more, in every pixel of the screen, than the small
  // picture saves: there a camera that yields to speed draws the layers itself. The weather's does.
  bool yieldsToSpeed = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnRenderImage(const CameraImage& image) override;

 private:
  bool Yields() const;
  bool HasShaders() const;
  void PrepareParticleCamera();
  void DrawOffScreen(const CameraImage& image);

  std::unique_ptr<ScreenMaterial> compositeMaterial_;
  std::unique_ptr<ScreenMaterial> downsampleFastMaterial_;
  Ref<Camera> shaderCamera_;
  Ref<Camera> mCamera_;
  LayerMask takenLayers_;

  KV_FIELDS(OffScreenParticleCamera, Component, downsampleLayers, factor, depthThreshold, clearColor,
            downsampleDepthFastShader, compositeShader, debugOptions, yieldsToSpeed);
};

}  // namespace karvoss
