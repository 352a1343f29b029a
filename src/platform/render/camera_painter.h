#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "platform/render/draw_queue.h"
#include "platform/render/gl/device.h"
#include "platform/scene/ref.h"

namespace karvoss {

class Environment;
class Renderer;

// Draws what one camera sees, once.
class CameraPainter {
 public:
  CameraPainter(const Camera& camera, const DrawQueue& queue);

  // Gathers what the camera sees, and draws the shadow map and the outlines' mask, which its scene reads,
  // unless Paint has done so already; it needs no framebuffer.
  void Prepare();
  void Paint(GLuint framebuffer);

 private:
  struct SortKey {
    int layer = 0;
    int order = 0;
    int queue = 0;
    float depth = 0;  // Negative for what must draw from far to near.

    auto operator<=>(const SortKey&) const = default;
  };

  // A mesh, a renderer's triangles, or an entry of the queue.
  struct Item {
    SortKey key;
    const Renderer* renderer = nullptr;
    MeshDraw mesh;
    const DrawQueue::Entry* entry = nullptr;
  };

  void GatherAll();
  void Gather(const Renderer& renderer);
  void Gather(const DrawQueue::Entry& entry);
  const ShadowMap* DrawShadowMap();
  // The meshes that wear an outline, among those gathered.
  std::vector<MeshDraw> Outlined() const;
  void Clear();
  void LayDepth();
  void PaintSky();
  void PaintBackdrops();
  void PaintProjectors();
  void PaintSeeThrough();
  Mat4 ToClip(const DrawQueue::Entry& entry) const;

  Device& device_ = Device::Current();
  const Camera& camera_;
  const Ref<Environment> environment_;
  const View view_;
  const Lighting lighting_;
  const DrawQueue& queue_;
  std::vector<Item> solids_;
  std::vector<Item> seeThrough_;
  std::optional<const ShadowMap*> shadows_;  // Once drawn; null when there are none.
};

// From pixels to clip space, flat at that depth in -1..1.
Mat4 PixelsToClip(Vec2 size, float depth);

}  // namespace karvoss
