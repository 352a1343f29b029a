#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace karvoss {

// Letters, digits and function keys each form an unbroken run. Escape is the game's back key.
// clang-format off
enum class Key : uint8_t {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Escape, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, LeftShift, RightShift, Control,
  Count
};
// clang-format on

// "Z", "7", "F12", "Space", "Left"..., in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace karvoss
