/*
 * Fits canvases to the screen and carries points between screen pixels, a canvas's sheet and an
 * element's own coordinates. Canvases join a shared list when enabled and leave it when disabled,
 * and Roots picks the outermost from it. A point goes out from element to world to sheet to
 * screen. It comes back by casting a ray from the pixel onto the element's plane.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

std::vector<Ref<Canvas>> running;
KV_RESETS(running);

float PixelsPerLayoutUnit() {
  // The smaller ratio wins, so the whole layout size fits: a 1600 x 720 screen gives min(1.25, 1)
  // = 1, and FitToScreen then makes the rect 1600 x 720 units.
  const Vec2 ratio = Screen::Size() / Canvas::kLayoutSize;
  return std::min(ratio.x, ratio.y);
}

void SetPose(Node& node, Vec3 position, Quat rotation, float scale) {
  // Divides out the parent's scale so that the node ends up at `scale` in the world. The setters
  // below run only for what has changed, which matters as fitting is repeated in every frame.
  const Vec3 localScale = scale / (node.Parent() ? node.Parent()->WorldScale() : Vec3(1));
  if (node.Position() != position) node.SetPosition(position);
  if (node.Rotation() != rotation) node.SetRotation(rotation);
  if (node.LocalScale() != localScale) node.SetLocalScale(localScale);
}

}  // namespace

KV_REGISTER(Canvas);

Ref<Canvas> Canvas::RootOf(Ref<Node> node) {
  Ref<Canvas> outermost;
  // Goes on to the top instead of stopping at the first canvas, so the last one found is the
  // outermost. Without any canvas the result is empty.
  for (; node; node = node->Parent()) {
    if (const Ref<Canvas> canvas = node->Get<Canvas>()) outermost = canvas;
  }
  return outermost;
}

std::vector<Ref<Canvas>> Canvas::Roots() {
  std::vector<Ref<Canvas>> roots = running;
  // The search starts at the parent, because RootOf would otherwise find the canvas itself.
  std::erase_if(roots, [](const Ref<Canvas>& canvas) { return !canvas || RootOf(canvas->node->Parent()); });
  return roots;
}

void Canvas::FitToScreen() {
  if (space == CanvasSpace::World || RootOf(node->Parent())) return;
  const float scale = PixelsPerLayoutUnit();
  const Ref<UiRect> rect = UiRect::Of(node);
  rect->SetSize(Screen::Size() / scale);
  if (const Ref<Camera> viewer = Viewer()) {
    // The height must be read after SetSize above. A view 10 high at that distance and a rect of
    // 720 units give a scale of 10 / 720, which fills the view from top to bottom.
    SetPose(*node, viewer->node->Position() + viewer->node->Forward() * distance, viewer->node->Rotation(),
            viewer->ViewHeightAt(distance) / rect->Height());
  } else {
    SetPose(*node, {Screen::Size() / 2.f, 0}, kNoRotation, scale);
  }
}

CanvasSpace Canvas::SpaceInEffect() const {
  return space == CanvasSpace::Camera && !camera ? CanvasSpace::Overlay : space;
}

Ref<Camera> Canvas::Viewer() const {
  if (SpaceInEffect() == CanvasSpace::Overlay) return {};
  // The main camera can stand in only in World space: a Camera canvas without a camera already
  // counts as an overlay.
  return camera ? camera : Camera::Main();
}

Mat4 Canvas::WorldToSheet() const {
  const Mat4 toLocal = glm::inverse(node->WorldMatrix());
  if (space == CanvasSpace::World) return toLocal;
  const float scale = PixelsPerLayoutUnit();
  // At 1920 x 1080 the canvas's origin lands on pixel (960, 540), and a point 100 units to its
  // right on (1110, 540). The z scale of 0 flattens tilted elements onto the sheet.
  return glm::scale(glm::translate(Mat4(1), {Screen::Size() / 2.f, 0}), {scale, scale, 0}) * toLocal;
}

Vec2 Canvas::SheetToScreen(Vec3 point) const {
  const Ref<Camera> viewer = space == CanvasSpace::World ? Viewer() : nullptr;
  return viewer ? viewer->WorldToScreen(node->PointToWorld(point)) : point;
}

std::optional<Vec2> Canvas::ScreenToElement(Vec2 pixel, const Mat4& elementToSheet) const {
  Ray ray{{pixel, -1}, kForward};
  Mat4 element = elementToSheet;
  if (space == CanvasSpace::World) {
    if (!Viewer()) return std::nullopt;
    ray = Viewer()->ScreenPointToRay(pixel);
    // The camera's ray is in world space, so the element's matrix has to be taken there too.
    element = node->WorldMatrix() * element;
  }
  // Solves origin + x * right + y * up = ray.origin + distance * ray.direction.
  const glm::mat3 axes(Vec3(element[0]), Vec3(element[1]), -ray.direction);
  // The z axis is left out, since WorldToSheet may have flattened it. An element at (100, 50) with
  // scale 2 and the pixel (140, 70) give the local point (20, 10).
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(element[3]));
  // An edge-on plane has no inverse and yields infinities or NaN, which the sum passes on. A
  // negative distance means that the plane lies behind the ray's start.
  if (!std::isfinite(solution.x + solution.y) || solution.z < 0) return std::nullopt;
  return Vec2(solution);
}

void Canvas::OnLoaded() {
  UiRect::Of(node);
  if (!node->IsTemplate()) FitToScreen();
}

void Canvas::OnEnable() {
  running.push_back(this);
  FitToScreen();
}

// Roots takes every entry that is not empty for a running canvas, so the entry has to go here.
void Canvas::OnDisable() { std::erase(running, Ref(this)); }

std::optional<Vec2> ScreenToLocal(Ref<Node> element, Vec2 pixel) {
  const Ref<Canvas> canvas = Canvas::RootOf(element);
  return canvas ? canvas->ScreenToElement(pixel, canvas->WorldToSheet() * element->WorldMatrix())
                : std::nullopt;
}

// Needs a canvas at or above the element, whereas ScreenToLocal answers nothing without one.
Vec2 LocalToScreen(Ref<Node> element, Vec2 point) {
  const Ref<Canvas> canvas = Canvas::RootOf(element);
  return canvas->SheetToScreen(canvas->WorldToSheet() * element->WorldMatrix() * Vec4(point, 0, 1));
}

}  // namespace karvoss
