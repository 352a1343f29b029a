// Plain controls for developers, over everything else. They exist only in the frames in which they are asked
// for, so a component calls them from a frame hook. Unlike the rest of the engine they count pixels from the
// top left corner, as one reads.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/maths/color.h"
#include "platform/maths/rect.h"
#include "platform/reflect/function_ref.h"

namespace karvoss {

class Texture;

struct PanelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 Corner() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
};

struct PanelStyle {
  float fontSize = 18;  // Pixels.
  Color color = kWhite;
  bool centred = false;  // For labels; a button's caption always is.
};

class Panels {
 public:
  // --- At a fixed place on the screen. Buttons answer true in the frame in which they are released.

  static bool Button(const PanelRect& place, const std::string& caption, const PanelStyle& style = {});
  static bool Toggle(const PanelRect& place, const std::string& caption, bool& on);
  static void Label(const PanelRect& place, const std::string& text, const PanelStyle& style = {});
  static void Box(const PanelRect& place);
  // That part of the picture, on black and above all windows.
  static void Picture(const PanelRect& place, std::shared_ptr<const Texture> picture, const Rect& uv);

  // --- Containers

  // It grows to fit its content, and is dragged by its title.
  static void Window(const std::string& title, PanelRect& place, FunctionRef<void()> content);
  // One without a title bar, which keeps its size and is dragged by any point. The name is not shown.
  static void Plate(const std::string& name, PanelRect& place, bool draggable, FunctionRef<void()> content);
  // No frame; it scrolls when the content is too long.
  static void Column(const PanelRect& place, FunctionRef<void()> content);
  // Within a container: a view of that size over content that scrolls, with the wheel or its bars, from
  // `scroll` in pixels. What the player scrolled is written back; what the caller writes is scrolled to.
  static void ScrollView(Vec2& scroll, Vec2 size, FunctionRef<void()> content);

  // --- One below the other, within a container. A size of 0 fits the text.

  static bool Button(const std::string& caption, Vec2 size = {});
  static bool Toggle(const std::string& caption, bool& on);
  static void Label(const std::string& text);
  // Shows the end of the text when it is too long.
  static void TextArea(const std::string& text, Vec2 size);
  static void Selection(std::span<const std::string> names, float rowHeight, int& selected);

  struct Pointing {
    Vec2 share{};       // In 0..1, from the picture's top left corner.
    Vec2 pixel{};       // From the screen's.
    bool held = false;  // The press began on the picture.
  };
  // Nothing while the pointer is elsewhere.
  static std::optional<Pointing> PickFrom(std::shared_ptr<const Texture> picture, Vec2 size);

  // --- What the last frame showed, in screen pixels from the bottom left

  struct Shown {
    std::string text;
    Rect area;
    bool tappable = false;
  };
  static std::span<const Shown> Visible();
  // Taps there do not reach the game's interface.
  static bool Cover(Vec2 pixel);
};

}  // namespace karvoss
