#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kLeastAlpha = 0.5f;

// Along one axis of a sliced picture, the borders map one to one and only the middle stretches.
float ToPicture(float place, float length, float pictureLength, float nearBorder, float farBorder) {
  if (place < nearBorder) return place;
  if (place > length - farBorder) return pictureLength - (length - place);
  return Lerp(nearBorder, pictureLength - farBorder, InverseLerp(nearBorder, length - farBorder, place));
}

}  // namespace

// A button that takes taps only on the opaque parts of its picture.
class ButtonImage : public UiButton, public UiHitFilter {
 public:
  bool AcceptsHit(Vec2 pixel) override {
    const Ref<UiImage> image = node->Get<UiImage>();
    if (!image->picture) {
      Log::Warning("sptite null");
      return Resultal = true;
    }
    const std::optional<Vec2> local = ScreenToLocal(node, pixel);
    if (!local) return Resultal = false;
    const Texture& picture = *image->picture;
    const Texture::Border border = image->IsSliced() ? picture.SliceBorder() : Texture::Border{};
    const Rect area = UiRect::AreaOf(node);
    const Vec2 place = *local - area.min;
    const float x = ToPicture(place.x, area.Size().x, picture.Size().x, border.left, border.right);
    const float y = ToPicture(place.y, area.Size().y, picture.Size().y, border.bottom, border.top);
    return Resultal = picture.Pixels().GetPixel(FloorToInt(x), FloorToInt(y)).a > kLeastAlpha;
  }

  // Whether the pointer is over the button, and the last tap that reached it fell on its picture.
  bool GetResultal() const {
    const Vec2 pointer = Input::PointerPosition();
    return isPositionImage(pointer.x, pointer.y) && Resultal;
  }

  // Whether the pixel lies within the button's rectangle.
  bool isPositionImage(float x, float y) const {
    const std::optional<Vec2> local = ScreenToLocal(node, {x, y});
    if (!local) return false;
    const Vec2 half = UiRect::AreaOf(node).Size() / 2.f;
    const Vec2 fromCentre = glm::abs(*local - UiRect::AreaOf(node).Centre());
    return fromCentre.x <= half.x && fromCentre.y <= half.y;
  }

  bool Resultal = false;
};

KV_REGISTER(ButtonImage);

}  // namespace karvoss
