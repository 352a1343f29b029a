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
      return true;
    }
    const std::optional<Vec2> local = ScreenToLocal(node, pixel);
    if (!local) return false;
    const Texture& picture = *image->picture;
    const Texture::Border border = image->IsSliced() ? picture.SliceBorder() : Texture::Border{};
    const Rect area = UiRect::AreaOf(node);
    const Vec2 place = *local - area.min;
    const float x = ToPicture(place.x, area.Size().x, picture.Size().x, border.left, border.right);
    const float y = ToPicture(place.y, area.Size().y, picture.Size().y, border.bottom, border.top);
    return picture.Pixels().GetPixel(FloorToInt(x), FloorToInt(y)).a > kLeastAlpha;
  }
};

KV_REGISTER(ButtonImage);

}  // namespace karvoss
