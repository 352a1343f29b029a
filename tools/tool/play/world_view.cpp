// Where on the screen a thing in the world is drawn, so that `overlap` can hold scenery clear of the display.
#include "tool/play/world_view.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace karvoss {
namespace {

void AddCorners(const Camera& camera, const Bounds& bounds, std::optional<Rect>& area, bool& behind) {
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                     corner & 4 ? bounds.max.z : bounds.min.z};
    const Vec3 pixel = camera.WorldToScreen(point);
    if (pixel.z < camera.nearClip) behind = true;
    const Vec2 flat{pixel};
    area = area ? Rect{glm::min(area->min, flat), glm::max(area->max, flat)} : Rect{flat, flat};
  }
}

}  // namespace

std::optional<Rect> DrawnAreaInWorld(Ref<Node> node) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  std::optional<Rect> area;
  bool behind = false;
  for (const Ref<Renderer>& renderer : node->GetAllInChildren<Renderer>()) {
    const Bounds bounds = renderer->IsEnabled() ? renderer->WorldBounds() : Bounds{};
    if (!bounds.IsEmpty()) AddCorners(*camera, bounds, area, behind);
  }
  // What reaches behind the camera would wrap around on the screen; no set piece does.
  if (behind) return Rect{};
  return area;
}

}  // namespace karvoss
