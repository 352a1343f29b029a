#pragma once

#include <string_view>

#include "platform/animation/clip.h"

namespace karvoss {

// Expands "[path:] name [seconds] [at seconds] [by numbers] [easing]" into keys.
Track ParseTween(std::string_view text);

}  // namespace karvoss
