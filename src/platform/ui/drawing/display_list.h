#pragma once

#include <optional>

#include "platform/maths/rect.h"
#include "platform/scene/component.h"

namespace karvoss {

class Canvas;
class UiGraphic;

// An element's place and looks, as handed down from its canvas.
struct UiContext {
  Mat4 toSheet{1};  // From the element's own coordinates.
  Rect area;        // In those coordinates.
  int order = 0;
  Color tint = kWhite;
  Mat4 flourish{1};          // Moves the drawing about the sheet, but not what a tap hits.
  std::optional<Rect> clip;  // On the sheet.
  bool takesHits = true;

  // The box on the sheet around the area.
  Rect Box() const;
  // Scales the drawing about the middle of the area and shifts it, in the element's units.
  void AddFlourish(float scale, Vec2 shift);
};

// A component that changes how its node and all below it are drawn or hit.
class UiModifier {
 public:
  virtual void Modify(UiContext& context) const = 0;

 protected:
  ~UiModifier() = default;
};

struct DisplayItem {
  Ref<UiGraphic> graphic;
  Ref<Canvas> canvas;
  UiContext context;

  // Whether the pixel lies within the element's area and its masks.
  bool Covers(Vec2 pixel) const;
};

// Every running graphic of every canvas, from back to front.
std::vector<DisplayItem> CollectDisplayList();

}  // namespace karvoss
