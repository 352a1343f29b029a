// Words that judge the pixels of the frame where a thing in the world is drawn: whether a line of one colour
// runs around it unbroken, whether a flash stands out from what lies around it, and whether the ground just
// below it is darker than beside it; and the colour of one pixel of the screen.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/maths/color.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/running.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

// Colours that differ by no more than this in every channel are the same on the screen.
constexpr float kSameColour = 10 / 255.f;

struct PixelBox {
  int left, bottom, right, top;  // Right and top lie outside.
  int Width() const { return right - left; }
  int Height() const { return top - bottom; }
};

const Image& Frame() {
  Graphics::OpenOffscreen();
  const Image& frame = Graphics::Snapshot();
  if (frame.IsEmpty()) throw Failure("nothing has been drawn");
  return frame;
}

PixelBox ToPixels(const Rect& area, const Image& frame) {
  const auto clampX = [&](float x) { return std::clamp(static_cast<int>(std::lround(x)), 0, frame.Width()); };
  const auto clampY = [&](float y) {
    return std::clamp(static_cast<int>(std::lround(y)), 0, frame.Height());
  };
  return {clampX(area.min.x), clampY(area.min.y), clampX(area.max.x), clampY(area.max.y)};
}

// The box on the frame of what the node and those below it draw, or of the solids alone, without the smoke,
// dust and sparks about them; fails where that is off the screen or nothing.
template <class Drawer = MeshRenderer>
Rect DrawnArea(const std::string& path) {
  const Ref<Camera> camera = Camera::Main();
  std::optional<Rect> area;
  for (const Ref<Drawer>& solid : OnScreen::NodeAt(path)->template GetAllInChildren<Drawer>()) {
    const Bounds bounds = solid->IsEnabled() ? solid->WorldBounds() : Bounds{};
    if (!camera || bounds.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec2 pixel{camera->WorldToScreen(
          glm::mix(bounds.min, bounds.max, Vec3{corner & 1, corner >> 1 & 1, corner >> 2}))};
      area = area ? Rect{glm::min(area->min, pixel), glm::max(area->max, pixel)} : Rect{pixel, pixel};
    }
  }
  if (!area || area->IsEmpty()) throw Failure("{} draws nothing in view", path);
  return *area;
}

Rect Grown(const Rect& area, Vec2 by) { return {area.min - by, area.max + by}; }

bool Same(Color a, Color b) {
  return std::abs(a.r - b.r) <= kSameColour && std::abs(a.g - b.g) <= kSameColour &&
         std::abs(a.b - b.b) <= kSameColour;
}

// The pixels of the colour within the box, as a mask row by row.
std::vector<bool> Matching(const Image& frame, const PixelBox& box, Color colour) {
  std::vector<bool> mask(static_cast<size_t>(box.Width() * box.Height()));
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x)
      mask[static_cast<size_t>((y - box.bottom) * box.Width() + x - box.left)] =
          Same(frame.GetPixel(x, y), colour);
  }
  return mask;
}

// The box of the node grown by a tenth, so that a line around it counts.
PixelBox AroundNode(Words& words, const Image& frame) {
  const Rect area = DrawnArea(words.Text());
  return ToPixels(Grown(area, area.Size() * 0.1f), frame);
}

// The number of pixels in each piece of touching pixels of the mask, which it empties.
std::vector<int> PieceSizes(std::vector<bool>& left, int width) {
  std::vector<int> sizes;
  std::vector<int> pending;
  const int height = width > 0 ? static_cast<int>(std::ssize(left) / width) : 0;
  for (int start = 0; start < std::ssize(left); ++start) {
    if (!left[start]) continue;
    left[start] = false;
    pending = {start};
    int size = 0;
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      ++size;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = at % width + dx, y = at / width + dy;
          if (x < 0 || y < 0 || x >= width || y >= height || !left[y * width + x]) continue;
          left[y * width + x] = false;
          pending.push_back(y * width + x);
        }
      }
    }
    sizes.push_back(size);
  }
  return sizes;
}

// `colour-unbroken PATH COLOUR`: the share of the pixels of the colour in and just around what the node draws
// that touch one another in its largest piece: near 1 for a line that runs around it unbroken, small for one
// broken into specks. 0 where the colour shows nowhere.
Json ColourUnbroken(Words& words) {
  const Image& frame = Frame();
  const PixelBox box = AroundNode(words, frame);
  std::vector<bool> mask = Matching(frame, box, Color::Parse(words.Text()));
  const std::vector<int> sizes = PieceSizes(mask, box.Width());
  if (sizes.empty()) return 0;
  return static_cast<double>(std::ranges::max(sizes)) / std::reduce(sizes.begin(), sizes.end(), 0.0);
}

Vec3 MeanColour(const Image& frame, const PixelBox& box, const PixelBox& hole = {}) {
  Vec3 sum{0};
  int count = 0;
  for (int y = box.bottom; y < box.top; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (x >= hole.left && x < hole.right && y >= hole.bottom && y < hole.top) continue;
      const Color pixel = frame.GetPixel(x, y);
      sum += Vec3{pixel.r, pixel.g, pixel.b};
      ++count;
    }
  }
  if (count == 0) throw Failure("that part of the screen is off the frame");
  return sum / static_cast<float>(count);
}

// Changes of colour smaller than the first are the noise of drawing it twice; those larger than the second
// catch the eye. Colours run from 0 to 1 and differ by the length of their difference over that of white.
constexpr float kUnchanged = 0.02f;
constexpr float kClearChange = 0.12f;

// `stands-out PATH`: the share of the pixels that what the node draws changes at all, between the frame as it
// is and the frame drawn without it, that it changes clearly: near 0 for a flash that is lost against the
// snow behind it, and 0 where it changes nothing.
Json StandsOut(Words& words) {
  Graphics::OpenOffscreen();
  std::vector<Ref<Renderer>> shown = OnScreen::NodeAt(words.Text())->GetAllInChildren<Renderer>();
  std::erase_if(shown, [](const Ref<Renderer>& renderer) { return !renderer->IsEnabled(); });
  const Image with = Graphics::Capture();
  for (const Ref<Renderer>& renderer : shown) Running<Renderer>::Remove(&*renderer);
  const Image without = Graphics::Capture();
  for (const Ref<Renderer>& renderer : shown) Running<Renderer>::Add(&*renderer);
  int clear = 0, changed = 0;
  for (int y = 0; y < with.Height(); ++y) {
    for (int x = 0; x < with.Width(); ++x) {
      const Vec4 change = with.GetPixel(x, y).ToVec4() - without.GetPixel(x, y).ToVec4();
      const float amount = Length(Vec3(change)) / std::sqrt(3.f);
      changed += amount > kUnchanged;
      clear += amount > kClearChange;
    }
  }
  return changed > 0 ? static_cast<double>(clear) / changed : 0.0;
}

float Brightness(Vec3 colour) { return glm::dot(colour, Vec3{0.3f, 0.59f, 0.11f}); }

// `shade-below PATH`: how much darker the ground in a strip just below what the node draws is than in strips
// as wide beside it, from 0 (no darker) to 1 (black): how well the spot of shadow under a car reads.
Json ShadeBelow(Words& words) {
  const Image& frame = Frame();
  const Rect area = DrawnArea(words.Text());
  const float depth = std::max(area.Size().y * 0.12f, 2.f), width = area.Size().x;
  const auto strip = [&](float from, float to) {
    return ToPixels(Rect{{from, area.min.y - depth}, {to, area.min.y}}, frame);
  };
  const float below =
      Brightness(MeanColour(frame, strip(area.min.x + width * 0.1f, area.max.x - width * 0.1f)));
  const float beside =
      (Brightness(MeanColour(frame, strip(area.min.x - width * 0.6f, area.min.x - width * 0.1f))) +
       Brightness(MeanColour(frame, strip(area.max.x + width * 0.1f, area.max.x + width * 0.6f)))) /
      2;
  return beside > 0 ? std::max(1 - below / beside, 0.f) : 0.f;
}

KV_SCRIPT_QUERY("colour-unbroken", &ColourUnbroken);
KV_SCRIPT_QUERY("stands-out", &StandsOut);
KV_SCRIPT_QUERY("shade-below", &ShadeBelow);

// The colour of the screen pixel at X, Y from the top left, in the frame as it is drawn now: a snapshot would
// miss a change made since the frame began.
Color PixelAt(Words& words) {
  const int x = static_cast<int>(words.Number());
  const int y = static_cast<int>(words.Number());
  Graphics::OpenOffscreen();
  const Image frame = Graphics::Capture();
  if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height())
    throw Failure("that pixel is off the screen");
  return frame.GetPixel(x, frame.Height() - 1 - y);
}

// `pixel X Y`: as "#RRGGBB". `brightness X Y`: the mean of its channels, from 0 to 1.
KV_SCRIPT_QUERY("pixel", [](Words& words) -> Json { return PixelAt(words).Hex().substr(0, 7); });
KV_SCRIPT_QUERY("brightness", [](Words& words) -> Json {
  const Color color = PixelAt(words);
  return std::round((double{color.r} + color.g + color.b) / 3 * 100) / 100;
});

}  // namespace
}  // namespace karvoss
