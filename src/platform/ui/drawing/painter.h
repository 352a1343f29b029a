#pragma once

#include "platform/reflect/enum_names.h"
#include "platform/render/draw_list.h"
#include "platform/text/text_layout.h"

namespace karvoss {

// The side from which a picture fills. Radial runs clockwise from the top.
KV_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);

// Turns pictures and text into triangles, in the coordinates of one element.
class Painter {
 public:
  // `pixelsPerUnit` is how large one unit of the element is on screen; `tint` colours all that is painted.
  Painter(DrawList& list, const Mat4& toList, float pixelsPerUnit, Color tint)
      : list_(list), toList_(toList), pixelsPerUnit_(pixelsPerUnit), tint_(tint) {}

  // These three draw plain colour when the style has no texture, and work out its `detail` themselves.
  void Stretched(DrawStyle style, const Rect& area, Color color, FillFrom from, float fill);
  // The picture's borders keep their size, times `borderScale`, for as long as the area has room for them.
  void Sliced(DrawStyle style, const Rect& area, Color color, float borderScale);
  void Tiled(DrawStyle style, const Rect& area, Color color, float tileScale);

  struct TextInk {
    Color color = kWhite;
    float outline = 0;          // In units.
    bool followsMarkup = true;  // Otherwise markup only fades it, as suits outlines and shadows.
  };
  void Glyphs(const TextBlock& block, Typeface typeface, Vec2 topLeft, const TextInk& ink);

 private:
  DrawVertex Vertex(Vec2 point, Vec2 uv, Color color) const;
  void Quad(const DrawStyle& style, const Rect& area, const Rect& uv, Color color);
  void Sector(const DrawStyle& style, const Rect& area, Color color, float fill);

  DrawList& list_;
  Mat4 toList_;
  float pixelsPerUnit_;
  Color tint_;
};

// The part of an area that a straight fill covers.
Rect FilledPart(const Rect& area, FillFrom from, float fill);

}  // namespace karvoss
