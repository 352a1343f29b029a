#pragma once

#include "platform/resources/asset.h"
#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_graphic.h"

namespace karvoss {

class Texture;

// Slice keeps the picture's borders at their size, and stretches a picture that has none. Contain and Cover
// keep its proportions: the one stays within the area, the other spills over it.
KV_ENUM(UiImageMode, Slice, Stretch, Contain, Cover, Tile);

// A tinted picture, or plain colour without one. Any texture will do: a drawing, pixels, a camera's target.
class UiImage : public UiGraphic {
 public:
  Asset<Texture> picture;
  UiImageMode mode = UiImageMode::Slice;
  float detailScale = 1;  // Of borders and tiles.
  FillFrom fillFrom = FillFrom::Left;
  bool additive = false;

  // The part that is shown, kept within 0..1. A sliced picture shrinks; any other is cut off.
  float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = Clamp01(fill); }

  // Whether the picture's borders keep their size.
  bool IsSliced() const;
  void Paint(Painter& painter, const Rect& area) const override;

 private:
  float fill_ = 1;

  KV_FIELDS(UiImage, UiGraphic, picture, mode, detailScale, fillFrom, additive, (fill, Fill, SetFill));
};

}  // namespace karvoss
