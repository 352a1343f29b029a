/*
 * Answers questions about the interface from the display list, whose items carry a graphic with
 * its gathered transform, tint and clip. Boxes are turned into pixels before they are compared
 * with the screen. FindTapPoint also asks Pointers what each probed pixel would hit, so covering
 * elements matter there, while the other queries ignore them.
 */
#include "platform/ui/ui_queries.h"

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drawing/display_list.h"
#include "platform/ui/pointer/pointers.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

// Compared with tint alpha times the graphic's own: 0.2 of each gives 0.04, which counts as faded
// out.
constexpr float kFaintestVisible = 0.05f;

Rect WholeScreen() { return {{0, 0}, Screen::Size()}; }

// Sorts the corners, as a transform may swap which of them is lower, and Rect takes its minimum
// first.
Rect Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

bool IsOnScreen(const DisplayItem& item) {
  Rect box = item.context.Box();
  if (item.context.clip) box = box.Intersection(*item.context.clip);
  if (box.IsEmpty() || item.context.tint.a * item.graphic->color.a < kFaintestVisible) return false;
  return !Between(item.canvas->SheetToScreen({box.min, 0}), item.canvas->SheetToScreen({box.max, 0}))
              .Intersection(WholeScreen())
              .IsEmpty();
}

bool RunsOffTheScreen(const DisplayItem& item, const UiText& label) {
  // Labels that are clipped or stand in the world are not judged by the screen's edges.
  if (item.context.clip || item.canvas->space == CanvasSpace::World) return false;
  const auto isOff = [&](size_t index) {
    return !WholeScreen().Contains(LocalToScreen(label.node, label.CaretAt(index).Centre()));
  };
  // Tests the two ends of the text alone: the caret before the first character and the one after
  // the last.
  return isOff(0) || isOff(label.text.size());
}

// In pixels.
Rect DrawnBox(const DisplayItem& item) {
  const Ref<UiText> label = item.graphic.As<UiText>();
  const Rect local = label ? label->InkArea() : item.context.area;
  return Between(LocalToScreen(item.graphic->node, local.min), LocalToScreen(item.graphic->node, local.max));
}

Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

std::optional<Rect> ScreenRectOf(Ref<Node> element) {
  if (!Canvas::RootOf(element)) return std::nullopt;
  const Rect area = UiRect::AreaOf(element);
  return Between(LocalToScreen(element, area.min), LocalToScreen(element, area.max));
}

std::optional<Rect> ShownAreaOf(Ref<Node> element) {
  std::optional<Rect> shown;
  for (const DisplayItem& item : CollectDisplayList()) {
    if (!item.graphic->node->IsWithin(element) || !IsOnScreen(item)) continue;
    const Rect box = DrawnBox(item);
    shown = shown ? Around(*shown, box) : box;
  }
  return shown;
}

bool IsVisible(Ref<Node> element) {
  return std::ranges::any_of(CollectDisplayList(), [&](const DisplayItem& item) {
    return item.graphic->node->IsWithin(element) && IsOnScreen(item);
  });
}

std::optional<Vec2> FindTapPoint(Ref<Node> element) {
  const std::optional<Rect> rect = element->IsActiveInScene() ? ScreenRectOf(element) : std::nullopt;
  if (!rect || !UiEventSystem::LetsTapsThrough()) return std::nullopt;
  const Rect shown = rect->Intersection(WholeScreen());
  // Empty when no handler would hear a press on the element; a hit must then lie within the
  // element itself.
  const Ref<Node> target = Pointers::PressTargetOf(element);
  const std::vector<DisplayItem> items = CollectDisplayList();
  constexpr std::array kProbes{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
  // The middle of the visible part is tried first. The outermost probes stay 5% inside its edges.
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      const Vec2 pixel = shown.min + shown.Size() * Vec2(x, y);
      // Checked again, since an element beyond the screen's edge leaves no overlap to probe.
      const Ref<Node> hit = WholeScreen().Contains(pixel) ? Pointers::HitAt(pixel, items) : nullptr;
      if (hit && (target ? Pointers::PressTargetOf(hit) == target : hit->IsWithin(element))) return pixel;
    }
  }
  return std::nullopt;
}

std::vector<ShownText> VisibleTexts() {
  std::vector<ShownText> texts;
  for (const DisplayItem& item : CollectDisplayList()) {
    const Ref<UiText> label = item.graphic.As<UiText>();
    if (!label || label->text.empty() || !IsOnScreen(item)) continue;
    texts.push_back({label, label->rich ? WithoutMarkup(label->text) : label->text,
                     label->Overflows() || RunsOffTheScreen(item, *label)});
  }
  return texts;
}

}  // namespace karvoss
