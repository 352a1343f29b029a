// What the player sees and can tap, for playthroughs and tests. See also Pointers::HitAt.
#pragma once

#include <optional>

#include "platform/maths/rect.h"
#include "platform/scene/component.h"

namespace karvoss {

class UiText;

// In pixels; nothing for a node outside every canvas.
std::optional<Rect> ScreenRectOf(Ref<Node> element);

// In pixels, the box around what is drawn of the node and all below it: of a label, its letters alone.
// Nothing when none of it is visible.
std::optional<Rect> ShownAreaOf(Ref<Node> element);

// Whether some graphic at or below the node is on screen, not masked away and not faded out. It may be
// covered.
bool IsVisible(Ref<Node> element);

// A pixel at which a tap is heard by whatever would hear a tap on this element; nothing when it is hidden or
// covered. For a label on a button, that is a pixel of the button.
std::optional<Vec2> FindTapPoint(Ref<Node> element);

struct ShownText {
  Ref<UiText> label;
  std::string text;        // Without markup.
  bool overflows = false;  // It does not fit its area even when shrunk, or runs off the screen.
};

// The visible labels that are not empty, from back to front.
std::vector<ShownText> VisibleTexts();

}  // namespace karvoss
