/*
 * Lays a label out, measures it and paints it. Paint, InkArea, CaretAt and Overflows share the
 * layout held by Block, so they agree on shrinking and line breaks, while the preferred sizes are
 * laid out afresh at full size. Arrange feeds the measured extent back into the node's rectangle.
 */
#include "platform/ui/ui_text.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {

KV_REGISTER(UiText);

float UiText::PreferredWidth() const { return LayOutText(text, Style()).extent.x; }

float UiText::PreferredHeight() const {
  return LayOutText(text, Style(), wrap ? UiRect::AreaOf(node).Size().x : kInfinity).extent.y;
}

bool UiText::Overflows() const {
  const Rect area = UiRect::AreaOf(node);
  return !Block(area).FitsIn(RoomIn(area));
}

Rect UiText::InkArea() const {
  const Rect area = UiRect::AreaOf(node);
  const Vec2 topLeft = TopLeft(area), extent = Block(area).extent;
  return {{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}};
}

Rect UiText::CaretAt(size_t index) const {
  const Rect area = UiRect::AreaOf(node);
  const TextBlock& block = Block(area);
  const float capHeight = Font::Of(font).CapHeight() * block.fontSize;
  Vec2 middle = TopLeft(area);
  if (!block.glyphs.empty()) {
    // An index past the end takes the last glyph and adds its advance: with three glyphs, index 3
    // stands behind glyph 2.
    const PlacedGlyph& glyph = block.glyphs[std::min(index, block.glyphs.size() - 1)];
    middle += glyph.pen + Vec2(index < block.glyphs.size() ? 0 : glyph.advance, capHeight / 2);
  }
  const Vec2 half{0, block.fontSize / 2};
  return {middle - half, middle + half};
}

void UiText::Paint(Painter& painter, const Rect& area) const {
  const TextBlock& block = Block(area);
  const Vec2 topLeft = TopLeft(area);
  const Painter::TextInk dark{outlineColor.WithAlpha(outlineColor.a * color.a), outline, false};
  // Painted from back to front: shadow, outline, then letters. The shadow uses the outline's ink,
  // and both fade with the label's alpha.
  if (shadow != 0) painter.Glyphs(block, font, topLeft - Vec2(0, shadow), dark);
  if (outline > 0) painter.Glyphs(block, font, topLeft, dark);
  painter.Glyphs(block, font, topLeft, {color});
}

void UiText::Arrange() {
  if (fit == UiFit::None) return;
  const Ref<UiRect> rect = UiRect::Of(node);
  const Vec2 extent = Block(rect->Area()).extent;
  // Only the fitted axes take the text's extent; the others keep their present size.
  rect->SetSize(
      {FitsAlong(fit, 0) ? extent.x : rect->Width(), FitsAlong(fit, 1) ? extent.y : rect->Height()});
}

TextStyle UiText::Style() const { return {font, size, spacing, lineHeight, align.Point().x, rich}; }

// The empty space above the first line and below the last may stick out.
Vec2 UiText::RoomIn(const Rect& area) const {
  constexpr float kEmptyPartOfALine = 0.25f;
  // A fitted axis has endless room, because its area follows the text; the present area would
  // otherwise hold growing text back.
  return {FitsAlong(fit, 0) ? kInfinity : area.Size().x,
          FitsAlong(fit, 1) ? kInfinity : area.Size().y + size * kEmptyPartOfALine};
}

const TextBlock& UiText::Block(const Rect& area) const {
  Request request{text, Style(), RoomIn(area), wrap, minSize};
  // Lays out again only when something the result depends on has changed. A new setting that
  // affects the layout must join Request, or the label keeps its old block. The returned reference
  // shows the new layout after such a change.
  if (request != request_) {
    block_ = FitText(text, request.style, request.room, wrap, minSize);
    request_ = std::move(request);
  }
  return block_;
}

Vec2 UiText::TopLeft(const Rect& area) const {
  const Vec2 extent = Block(area).extent;
  // With y up, the top is the aligned bottom plus the height: 40 units of text centred in 0..100
  // start at 30, so the top is 70.
  return area.min + (area.Size() - extent) * align.Point() + Vec2(0, extent.y);
}

}  // namespace karvoss
