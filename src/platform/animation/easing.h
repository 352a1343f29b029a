#pragma once

#include <string_view>

namespace karvoss {

// How a value travels from one key to the next.
enum class Easing { Linear, Step, In, Out, Smooth, Back, Anticipate, Bounce, Elastic };

// Takes the names of docs/animation.md and throws on any other.
Easing ParseEasing(std::string_view name);

// Maps 0..1 to 0..1; Back, Anticipate and Elastic leave that range on the way.
float Ease(Easing easing, float t);

}  // namespace karvoss
