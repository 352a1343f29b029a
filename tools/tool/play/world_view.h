#pragma once

#include <optional>

#include "platform/maths/rect.h"
#include "platform/scene/node.h"

namespace karvoss {

// The box on the screen, in pixels, around all that the node and those below it draw in the world, as the
// main camera sees them; nothing when they draw nothing, or when there is no camera.
std::optional<Rect> DrawnAreaInWorld(Ref<Node> node);

}  // namespace karvoss
