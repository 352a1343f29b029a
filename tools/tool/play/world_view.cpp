// `in-view PATH`: how much of what a piece of scenery draws the player has on the screen, so that a script
// can hold a set piece to changing where it is seen.
#include "tool/play/world_view.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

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

// The share of the drawn box that lies on the screen: 0 when it is all off it or behind the camera.
Json ShareInView(Words& words) {
  const std::string path = words.Text();
  const Ref<Node> node = OnScreen::NodeAt(path);
  const std::optional<Rect> area = DrawnAreaInWorld(node);
  if (!area) throw Failure("{} draws nothing in the world now", path);
  const float whole = AreaOf(*area);
  if (whole == 0) return 0;
  return AreaOf(area->Intersection({{0, 0}, Screen::Size()})) / whole;
}

KV_SCRIPT_QUERY("in-view", &ShareInView);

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
