/*
 * Settles which area to paint and which part of a picture goes on it, and hands the resulting
 * polygons to the draw list. The public methods choose the areas, UVs and `detail`, then end in
 * Quad or, for a partial radial fill, in Sector. Both take their corners from Vertex, which
 * applies the element's matrix and tint.
 */
#include "platform/ui/drawing/painter.h"

#include <array>

#include "platform/render/texture.h"
#include "platform/text/glyph_atlas.h"

namespace karvoss {
namespace {

// Where the ray at that fraction of a clockwise turn from the top leaves the unit square.
Vec2 OnUnitSquare(float turn) {
  // Sine for x and cosine for y make turn 0 point up and turn 0.25 point right. Dividing by the
  // larger component stretches the ray to the edge: turn 1/8 lands on the corner (1, 1).
  const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
  return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

// Stretched cuts the area and the UVs alike, so the picture is cropped and not squeezed. From the
// Left at fill 0.25, a width of 200 loses 150 at its right end. Radial leaves the area whole.
Rect FilledPart(const Rect& area, FillFrom from, float fill) {
  Rect part = area;
  const Vec2 missing = area.Size() * (1 - fill);
  if (from == FillFrom::Left) part.max.x -= missing.x;
  if (from == FillFrom::Right) part.min.x += missing.x;
  if (from == FillFrom::Bottom) part.max.y -= missing.y;
  if (from == FillFrom::Top) part.min.y += missing.y;
  return part;
}

void Painter::Stretched(DrawStyle style, const Rect& area, Color color, FillFrom from, float fill) {
  if (style.texture) {
    const Vec2 stretch = area.Size() / style.texture->Size();
    style.detail = pixelsPerUnit_ * std::min(stretch.x, stretch.y);
  }
  if (from == FillFrom::Radial && fill < 1) {
    Sector(style, area, color, fill);
  } else {
    Quad(style, FilledPart(area, from, fill), FilledPart(kUnitRect, from, fill), color);
  }
}

void Painter::Sliced(DrawStyle style, const Rect& area, Color color, float borderScale) {
  const Texture::Border& border = style.texture->SliceBorder();
  const Vec2 near{border.left, border.bottom}, far{border.right, border.top};
  // Borders shrink along an axis too short for them: 20 and 20 on a width of 30, at `borderScale`
  // 1, scale by 0.75 and meet. The floor of 1 avoids dividing by zero when there are no borders.
  const Vec2 scale = glm::min(Vec2(borderScale), area.Size() / glm::max(near + far, Vec2(1)));
  const std::array points{area.min, area.min + near * scale, area.max - far * scale, area.max};
  const std::array uvs{Vec2(0), near / style.texture->Size(), 1.f - far / style.texture->Size(), Vec2(1)};
  style.detail = pixelsPerUnit_ * borderScale;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      Quad(style, cell(points), cell(uvs), color);
    }
  }
}

void Painter::Tiled(DrawStyle style, const Rect& area, Color color, float tileScale) {
  style.detail = pixelsPerUnit_ * tileScale;
  style.repeat = true;
  Quad(style, area, {{0, 0}, area.Size() / (style.texture->Size() * tileScale)}, color);
}

void Painter::Glyphs(const TextBlock& block, Typeface typeface, Vec2 topLeft, const TextInk& ink) {
  const float size = block.fontSize;
  for (const PlacedGlyph& placed : block.glyphs) {
    Color color = ink.color;
    if (placed.color)
      color = (ink.followsMarkup ? *placed.color : color).WithAlpha(color.a * placed.color->a);
    if (placed.code <= U' ' || color.a <= 0) continue;
    const AtlasGlyph& glyph =
        GlyphAtlas::Find(typeface, placed.code, size * pixelsPerUnit_, ink.outline / size);
    const Vec2 pen = topLeft + placed.pen;
    if (glyph.page)
      Quad({glyph.page}, {pen + glyph.area.min * size, pen + glyph.area.max * size}, glyph.uv, color);
  }
}

DrawVertex Painter::Vertex(Vec2 point, Vec2 uv, Color color) const {
  return {toList_ * Vec4(point, 0, 1), uv, Pixel::From(color * tint_)};
}

void Painter::Quad(const DrawStyle& style, const Rect& area, const Rect& uv, Color color) {
  // Cells of a sliced picture whose borders meet or are zero end here, as does a straight fill of
  // 0.
  if (area.IsEmpty()) return;
  const std::array corners{
      Vertex(area.min, uv.min, color), Vertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color),
      Vertex(area.max, uv.max, color), Vertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color)};
  list_.AddPolygon(style, corners);
}

void Painter::Sector(const DrawStyle& style, const Rect& area, Color color, float fill) {
  constexpr float kOctant = 1.f / 8;
  const auto at = [&](Vec2 uv) { return Vertex(area.min + uv * area.Size(), uv, color); };
  // The square's corners lie on eighths of a turn, so no step cuts across one and each outer edge
  // stays on one side. A fill of 0.3 gives three triangles, the last from 0.25 to 0.3.
  for (float turn = 0; turn < fill; turn += kOctant) {
    const std::array corners{at(Vec2(0.5f)), at(OnUnitSquare(turn)),
                             at(OnUnitSquare(std::min(turn + kOctant, fill)))};
    list_.AddPolygon(style, corners);
  }
}

}  // namespace karvoss
