#pragma once

#include "platform/text/text_layout.h"
#include "platform/ui/layout/anchor.h"
#include "platform/ui/layout/arranger.h"
#include "platform/ui/ui_graphic.h"

namespace karvoss {

// A label. It wraps, and shrinks when it still does not fit. `<color=#RRGGBBAA>...</color>` colours a part.
class UiText : public UiGraphic, public UiArranger {
 public:
  UiText() { takesHits = false; }

  std::string text;
  Typeface font = Typeface::Text;
  float size = 20;
  float minSize = 16;  // It shrinks no further.
  UiAnchor align;
  bool wrap = true;
  bool rich = true;
  UiFit fit = UiFit::None;
  float spacing = 0;  // Between letters, as a fraction of the size.
  float lineHeight = 1;
  float outline = 0;                              // In layout units.
  float shadow = 0;                               // How far it falls.
  Color outlineColor{0.086f, 0.075f, 0.059f, 1};  // Also of the shadow.

  // Shows a whole number in plain digits.
  void SetNumber(int64_t number) { text = std::to_string(number); }

  // At full size: the width without wrapping, and the height at the present width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  bool Overflows() const;
  // The box around its letters as they are drawn, in the node's coordinates.
  Rect InkArea() const;
  // Where the caret stands before that character, in the node's coordinates. It has no width.
  Rect CaretAt(size_t index) const;

  void Paint(Painter& painter, const Rect& area) const override;
  void Arrange() override;

 private:
  struct Request {
    std::string text;
    TextStyle style;
    Vec2 room{};
    bool wrap = false;
    float minSize = 0;

    bool operator==(const Request&) const = default;
  };

  TextStyle Style() const;
  Vec2 RoomIn(const Rect& area) const;
  const TextBlock& Block(const Rect& area) const;
  Vec2 TopLeft(const Rect& area) const;

  mutable Request request_;
  mutable TextBlock block_;

  KV_FIELDS(UiText, UiGraphic, text, font, size, minSize, align, wrap, rich, fit, spacing, lineHeight,
            outline, shadow, outlineColor);
};

}  // namespace karvoss
