#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/state/process_state.h"

namespace karvoss {

class Camera;

// The draw lists of one frame from outside the renderer. A higher order lies on top.
class DrawQueue {
 public:
  enum class Space { Overlay, Camera, World };

  struct Entry {
    DrawList list;
    Space space = Space::Overlay;
    int order = 0;
    const Camera* camera = nullptr;
    float distance = 0;
    Mat4 toWorld{1};
    int layer = 0;
  };

  // In screen pixels, above every camera.
  void AddOverlay(DrawList list, int order) { entries_.push_back({std::move(list), Space::Overlay, order}); }
  // In screen pixels, as part of that camera's picture: a sheet `distance` units in front of it, which
  // nearer solids hide and later cameras cover.
  void AddThroughCamera(DrawList list, const Camera& camera, float distance, int order) {
    entries_.push_back({std::move(list), Space::Camera, order, &camera, distance});
  }
  // For every camera that sees the layer, sorted among sprites and particles.
  void AddInWorld(DrawList list, const Mat4& toWorld, int layer, int order) {
    entries_.push_back({std::move(list), Space::World, order, nullptr, 0, toWorld, layer});
  }

  const std::vector<Entry>& Entries() const { return entries_; }

  // Asks every source for its lists.
  static DrawQueue Collect();
  static bool AddSource(void (*source)(DrawQueue&));

 private:
  std::vector<Entry> entries_;
};

}  // namespace karvoss

// Names a `void(DrawQueue&)` function that runs whenever a frame is really drawn, and only then: it must not
// change the game. For .cpp files.
#define KV_DRAWS(source) \
  [[maybe_unused]] static const bool KV_JOIN(kDraws, __LINE__) = ::karvoss::DrawQueue::AddSource(source)
