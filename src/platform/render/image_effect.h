#pragma once

#include <memory>

#include "platform/maths/rect.h"
#include "platform/render/material.h"

namespace karvoss {

class Camera;
class DrawQueue;
class ScreenMaterial;

// What a screen camera has just drawn, handed to the image effects on its node. A camera draws in place:
// what it drew, the source, already is the picture that goes on to the screen, the destination, and an
// effect draws over it. Needs an open context.
class CameraImage {
 public:
  CameraImage(const Camera& camera, unsigned framebuffer, const DrawQueue& queue, bool smoothed)
      : camera_(camera), framebuffer_(framebuffer), queue_(queue), smoothed_(smoothed) {}

  const Camera& SourceCamera() const { return camera_; }
  // In pixels: the screen's.
  Vec2 Size() const;
  // Drawn with several samples a pixel, for smooth edges.
  bool Smoothed() const { return smoothed_; }

  // The source as it is now, in a temporary target to release.
  std::shared_ptr<Texture> CopySource() const;
  // All over that target.
  void Draw(const ScreenMaterial& material, const std::shared_ptr<Texture>& target) const;
  // All over the destination.
  void DrawOver(const ScreenMaterial& material, Blend blend) const;
  // A picture in a rectangle of the destination, in its pixels from the top left.
  void Show(const std::shared_ptr<Texture>& picture, Rect fromTopLeft) const;
  // What another camera sees, with this frame's drawings: into its `targetTexture`, or without one over the
  // destination, where the source's depth hides what lies behind it. It clears as it clears a view.
  void Render(const Camera& camera) const;

 private:
  const Camera& camera_;
  unsigned framebuffer_;
  const DrawQueue& queue_;
  bool smoothed_;
};

// A component that works over the picture of the camera on its node, each frame once that camera has drawn,
// while both are enabled.
class ImageEffect {
 public:
  virtual void OnRenderImage(const CameraImage& image) = 0;

 protected:
  ~ImageEffect() = default;
};

// Render targets lent for the passes of a frame. A released one serves the next request of its size and
// kind, so that passes do not make pictures every frame.
class TemporaryTargets {
 public:
  static std::shared_ptr<Texture> Get(int width, int height, bool holdsDepth = false);
  static void Release(std::shared_ptr<Texture> target);
};

}  // namespace karvoss
