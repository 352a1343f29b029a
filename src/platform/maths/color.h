#pragma once

#include <string>
#include <string_view>

#include "platform/maths/vector.h"

namespace karvoss {

class Json;

// Channels in 0..1, as they appear on screen; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // "#RRGGBB", "#RRGGBBAA" or a name of the palette. "/0.5" after either multiplies the alpha, "*0.8" the
  // brightness: "steel*1.2/0.9". Throws on anything else.
  static Color Parse(std::string_view text);
  // Replaces the palette with an object of names and colours.
  static void SetPalette(const Json& palette);

  // Such a text, or a list of three or four numbers.
  static Color FromJson(const Json& json);
  Json ToJson() const;

  std::string Hex() const;  // "#RRGGBBAA"
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color Brightened(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace karvoss
