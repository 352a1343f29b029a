/*
 * Gathers the graphics of all shown canvases with the place and looks they inherit, sorts them
 * from back to front and hands them to the draw queue. Collector walks each tree from its root
 * canvas, passing a context down that modifiers change on the way. DrawInterface then paints the
 * items in order and submits one list for each run that shares a canvas and an order. Hit tests
 * can use the same items through Covers.
 */
#include "platform/ui/drawing/display_list.h"

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

struct Collector {
  Ref<Canvas> canvas;
  Mat4 worldToSheet;
  std::vector<DisplayItem>& items;

  // The context is passed by value, so a node's changes reach its descendants but not its
  // siblings.
  void Visit(const Node& node, UiContext context) {
    if (!node.IsActive()) return;
    if (const Ref<Canvas> inner = node.Get<Canvas>()) {
      if (!inner->IsEnabled()) return;
      if (inner->order != 0) context.order = inner->order;
    }
    // A node without a rect keeps the area of the one above. Area and matrix must both be set
    // before the modifiers run, as AddFlourish reads them.
    if (const Ref<UiRect> rect = node.Get<UiRect>()) context.area = rect->Area();
    context.toSheet = worldToSheet * node.WorldMatrix();
    for (const Ref<Component>& component : node.ComponentsView()) {
      if (const auto modifier = component.As<UiModifier>(); modifier && component->IsRunning())
        modifier->Modify(context);
    }
    // A second pass, so that a modifier also affects graphics that stand before it among the
    // node's components.
    for (const Ref<Component>& component : node.ComponentsView()) {
      if (const auto graphic = component.As<UiGraphic>(); graphic && graphic->IsRunning())
        items.push_back({graphic, canvas, context});
    }
    for (const Ref<Node>& child : node.ChildrenView()) Visit(*child, context);
  }
};

bool IsShown(const Canvas& canvas) {
  return canvas.SpaceInEffect() == CanvasSpace::Overlay || (canvas.Viewer() && canvas.Viewer()->IsRunning());
}

auto Depth(const DisplayItem& item) {
  const Ref<Camera> viewer = item.canvas->Viewer();
  // Overlays get infinite depth and come last, on top. For the same depth, false sorts before
  // true, which puts World canvases behind Camera sheets, and only then does the order decide.
  return std::tuple(viewer ? viewer->depth : kInfinity, item.canvas->space != CanvasSpace::World,
                    item.context.order);
}

void Paint(const DisplayItem& item, DrawList& list) {
  const UiContext& context = item.context;
  if (context.tint.a * item.graphic->color.a <= 0) return;
  // Skips elements whose box lies wholly outside the mask.
  if (context.clip && context.clip->Intersection(context.Box()).IsEmpty()) return;
  const auto onScreen = [&](Vec2 point) {
    return item.canvas->SheetToScreen(context.toSheet * Vec4(point, 0, 1));
  };
  list.SetClip(context.clip);
  // The distance between two points one unit apart is the element's size in pixels per unit, for
  // instance 1.5 for an unscaled element on an overlay at 1920 x 1080.
  Painter painter(list, context.flourish * context.toSheet, Distance(onScreen({0, 0}), onScreen({0, 1})),
                  context.tint);
  item.graphic->Paint(painter, context.area);
}

void Submit(DrawQueue& queue, DrawList list, const Canvas& canvas, int order) {
  switch (canvas.SpaceInEffect()) {
    case CanvasSpace::Overlay: return queue.AddOverlay(std::move(list), order);
    case CanvasSpace::Camera:
      // The camera can be dereferenced, as SpaceInEffect answers Camera only while one is set.
      return queue.AddThroughCamera(std::move(list), *canvas.camera, canvas.distance, order);
    case CanvasSpace::World:
      return queue.AddInWorld(std::move(list), canvas.node->WorldMatrix(), canvas.node->Layer(), order);
  }
}

void DrawInterface(DrawQueue& queue) {
  const std::vector<DisplayItem> items = CollectDisplayList();
  DrawList list;
  for (auto item = items.begin(); item != items.end(); ++item) {
    Paint(*item, list);
    const auto next = std::next(item);
    // The test for the end comes first, since `next` may not be dereferenced there.
    const bool endsSheet =
        next == items.end() || next->canvas != item->canvas || next->context.order != item->context.order;
    // The exchange leaves an empty list for the next sheet.
    if (endsSheet && !list.IsEmpty())
      Submit(queue, std::exchange(list, {}), *item->canvas, item->context.order);
  }
}

KV_DRAWS(&DrawInterface);

}  // namespace

Rect UiContext::Box() const {
  const Bounds box = Bounds{{area.min, 0}, {area.max, 0}}.Transformed(toSheet);
  return {box.min, box.max};
}

void UiContext::AddFlourish(float scale, Vec2 shift) {
  const Vec3 middle = toSheet * Vec4(area.Centre(), 0, 1),
             moved = toSheet * Vec4(area.Centre() + shift, 0, 1);
  // Read from the right: the middle goes to the origin, is scaled there and is set down at its
  // shifted place. At scale 0.96 a point 10 from the middle ends up 9.6 from it. Flourishes
  // inherited from above apply after this one.
  flourish = glm::translate(glm::scale(glm::translate(flourish, moved), Vec3(scale)), -middle);
}

bool DisplayItem::Covers(Vec2 pixel) const {
  const auto within = [&](const Rect& area, const Mat4& toSheet) {
    const std::optional<Vec2> point = canvas->ScreenToElement(pixel, toSheet);
    return point && area.Contains(*point);
  };
  // The clip is already in sheet coordinates, hence the identity matrix.
  return within(context.area, context.toSheet) && (!context.clip || within(*context.clip, Mat4(1)));
}

std::vector<DisplayItem> CollectDisplayList() {
  std::vector<DisplayItem> items;
  for (const Ref<Canvas>& canvas : Canvas::Roots()) {
    if (IsShown(*canvas)) Collector{canvas, canvas->WorldToSheet(), items}.Visit(*canvas->node, {});
  }
  // Must be stable: items with equal keys keep the order of the walk, in which children follow
  // their parent and so lie on top of it.
  std::ranges::stable_sort(items, {}, Depth);
  return items;
}

}  // namespace karvoss
