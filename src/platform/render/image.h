#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths/color.h"

namespace karvoss {

// A colour in four bytes; alpha is not premultiplied.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
  static uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

// Pixels in memory. The origin is at the bottom left, as everywhere in the engine.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = kClear);

  // Scaled to the width and cut to the height, or at its own size when none is given. Throws when the text is
  // no picture.
  static Image FromSvg(std::string_view svg, int width = 0, int height = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }

  // Outside the image, reads give the nearest edge and writes are ignored.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  // Row by row, from the bottom.
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  // Copies `source` so that its origin lands on (x, y); what falls outside is dropped.
  void Paste(const Image& source, int x, int y);

  // The bytes of a PNG file.
  std::string EncodePng() const;
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace karvoss
