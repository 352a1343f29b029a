/*
 * Keeps pictures as four-byte pixels in rows from the bottom up, and exchanges them with SDL
 * surfaces, whose rows run from the top. RowOf makes that flip both for reading an SVG and for
 * writing a PNG. SavePng encodes in memory before it opens the file, so a failed encoding leaves
 * an existing file as it was.
 */
#include "platform/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "platform/log/log.h"

namespace karvoss {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL counts rows from the top.
Pixel* RowOf(const Surface& surface, int y) {
  // The pitch is in bytes and may be more than the row's pixels take, so the step is made on char
  // pointers. In a surface 10 high, y = 0 is row 9.
  return reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) +
                                  (surface->h - 1 - y) * surface->pitch);
}

size_t AppendToString(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  // SDL expects the number of objects written, not of bytes; a smaller number would mean a failed
  // write.
  return count;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, Pixel::From(fill)) {}

Image Image::FromSvg(std::string_view svg, int width, int height) {
  SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  // With height 0 the rasteriser derives the height from the width, which keeps the proportions.
  const Surface surface(text ? IMG_LoadSizedSVG_RW(text, width, 0) : nullptr, SDL_FreeSurface);
  if (text) SDL_RWclose(text);
  if (!surface || surface->w == 0 || surface->h == 0) throw Failure("not an SVG picture with a size");

  // The rasteriser rounds its size up, and the half-empty row or column would be a seam between tiles.
  Image image(width > 0 ? std::min(width, surface->w) : surface->w,
              height > 0 ? std::min(height, surface->h) : surface->h);
  // Rows count from the bottom, so skipping the lowest ones keeps the top of the picture: of 33
  // rows cut to 32, the copy starts at row 1.
  const int extraRows = surface->h - image.height_;
  for (int y = 0; y < image.height_; ++y) {
    std::copy_n(RowOf(surface, y + extraRows), image.width_, &image.pixels_[y * image.width_]);
  }
  return image;
}

Color Image::GetPixel(int x, int y) const {
  if (IsEmpty()) return kClear;
  return pixels_[Clamp(y, 0, height_ - 1) * width_ + Clamp(x, 0, width_ - 1)].ToColor();
}

void Image::SetPixel(int x, int y, Color color) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = Pixel::From(color);
}

void Image::Paste(const Image& source, int x, int y) {
  const int left = std::max(x, 0);
  // A source 10 wide pasted at x = -3 into an image 8 wide has left 0 and count 7, read from its
  // column 3 on.
  const int count = std::min(x + source.width_, width_) - left;
  if (count <= 0) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
    std::copy_n(&source.pixels_[(row - y) * source.width_ + left - x], count, &pixels_[row * width_ + left]);
  }
}

std::string Image::EncodePng() const {
  if (IsEmpty()) throw Failure("an empty image cannot be a PNG");
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) throw Failure("no room for a PNG: {}", SDL_GetError());
  for (int y = 0; y < height_; ++y) std::copy_n(&pixels_[y * width_], width_, RowOf(surface, y));

  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  // The 0 leaves the stream open: it lives on the stack and has no close function to call.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
    throw Failure("cannot encode a PNG: {}", SDL_GetError());
  return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  std::ofstream out(file, std::ios::binary);
  // The flush brings out a late error, such as a full disk, while it can still be tested.
  if (!(out << bytes << std::flush)) throw Failure("cannot write {}", file.string());
}

}  // namespace karvoss
