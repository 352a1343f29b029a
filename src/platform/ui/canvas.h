#pragma once

#include <optional>

#include "platform/maths/rect.h"
#include "platform/scene/component.h"

namespace karvoss {

class Camera;

// Overlay lies above every camera, and its world coordinates are screen pixels. Camera is a sheet in front of
// `camera`, and an overlay while it has none. World is a flat object in the scene, with a UiRect of its own.
KV_ENUM(CanvasSpace, Overlay, Camera, World);

// The root of a tree of interface elements. On screen it measures at least 1280 x 720 layout units and grows
// along one axis to fit the window. A canvas within another is an ordinary element that can switch its
// tree's drawing off and give it an order of its own.
class Canvas : public Component {
 public:
  static inline const Vec2 kLayoutSize{1280, 720};

  CanvasSpace space = CanvasSpace::Overlay;
  int order = 0;        // Higher lies on top. Within another canvas, 0 means that canvas's.
  Ref<Camera> camera;   // In World space it is the one that taps come through; the main one when empty.
  float distance = 10;  // From the camera, in Camera space.

  // The outermost canvas at or above the node.
  static Ref<Canvas> RootOf(Ref<Node> node);
  // The running canvases that lie within no other.
  static std::vector<Ref<Canvas>> Roots();

  // Takes its size and place from the screen. It does so by itself in every frame.
  void FitToScreen();

  CanvasSpace SpaceInEffect() const;
  // The camera that shows it; empty for an overlay.
  Ref<Camera> Viewer() const;

  // The sheet is what elements are drawn on: screen pixels, or the canvas's own coordinates in World space.
  Mat4 WorldToSheet() const;
  Vec2 SheetToScreen(Vec3 point) const;
  // Where a screen pixel lies in the plane of an element; nothing when the element is flattened or edge-on.
  std::optional<Vec2> ScreenToElement(Vec2 pixel, const Mat4& elementToSheet) const;

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(Canvas, Component, space, order, camera, distance);
};

// Screen pixels to a node's own coordinates and back, through the canvas above it.
std::optional<Vec2> ScreenToLocal(Ref<Node> element, Vec2 pixel);
Vec2 LocalToScreen(Ref<Node> element, Vec2 point);

}  // namespace karvoss
