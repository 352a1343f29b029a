#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/maths/color.h"
#include "platform/scene/component.h"

namespace karvoss {

class Texture;
struct View;

// Sky is the scene's Environment, or the background colour without one. The last two keep what earlier
// cameras drew.
KV_ENUM(CameraClear, Sky, Color, Depth, Nothing);

// What a camera leaves for shaders besides its picture. Depth: once it has drawn, its depth is the global
// texture "_CameraDepthTexture", for the image effects on its node and the cameras after it.
KV_ENUM(DepthTextureMode, None, Depth);

// Looks along its node's +z. Screen points are pixels and viewport points 0..1, both from the bottom left;
// their z is the distance in front of the camera.
class Camera : public Component {
 public:
  float fieldOfView = 60;  // Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height of the view, in units.
  float nearClip = 0.3f;
  float farClip = 1000;
  float depth = 0;  // Cameras draw in ascending order of this.
  LayerMask cullingMask = LayerMask::All();
  CameraClear clear = CameraClear::Sky;
  Color background = kBlack;
  // When set, the camera draws into this (see Texture::RenderTarget) and not to the screen.
  std::shared_ptr<Texture> targetTexture;
  // Stretched over the whole view, in order, after it is cleared and beneath everything it draws: such as
  // what other cameras drew into their textures.
  std::vector<std::shared_ptr<const Texture>> backdrops;
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
  // The name of a global depth texture that becomes the view's depth once it is cleared, so that what that
  // depth holds hides what the camera draws behind it. Stretched over the view; empty for none.
  std::string depthFrom;

  // The first enabled camera tagged "MainCamera"; empty when there is none.
  static Ref<Camera> Main();
  // The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  Vec2 PixelSize() const;
  float Aspect() const;
  // Of the view at that distance, in units.
  float ViewHeightAt(float distance) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  // From the near plane.
  Ray ScreenPointToRay(Vec2 pixel) const;
  // The camera as it stands, for drawing.
  View CurrentView() const;
  bool Sees(const Bounds& bounds) const;

  // Draws into `targetTexture` at once, enabled or not. Does nothing without a GL context.
  void Render() const;

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(Camera, Component, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth,
            cullingMask, clear, background, depthTextureMode);
};

}  // namespace karvoss
