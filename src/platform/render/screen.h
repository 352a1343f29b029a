#pragma once

#include "platform/maths/vector.h"

namespace karvoss {

// The picture the player sees, in real pixels, origin at the bottom left. It has a size also when nothing
// is drawn.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static float Aspect() { return Size().x / Size().y; }
  // 1280 x 720 until this is called; never smaller than one pixel.
  static void SetSize(int width, int height);
};

}  // namespace karvoss
