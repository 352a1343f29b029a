/*
 * Chooses how a picture covers its area and passes the fill on. Sliced and tiled pictures get an
 * area already cut by FilledPart, while stretched ones leave the fill to the painter.
 */
#include "platform/ui/ui_image.h"

#include "platform/render/texture.h"

namespace karvoss {
namespace {

Rect Proportioned(Vec2 pictureSize, const Rect& area, bool covers) {
  // A 100 by 50 picture in a 200 by 200 area has ratios 2 and 4: contained it becomes 200 by 100,
  // covering 400 by 200.
  const Vec2 ratio = area.Size() / pictureSize;
  const Vec2 half = pictureSize * (covers ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.f;
  return {area.Centre() - half, area.Centre() + half};
}

}  // namespace

KV_REGISTER(UiGraphic, UiImage);

bool UiImage::IsSliced() const {
  // A radial fill is not sliced; Paint then stretches the picture.
  if (!picture || mode != UiImageMode::Slice || fillFrom == FillFrom::Radial) return false;
  const Texture::Border& border = picture->SliceBorder();
  return border.left + border.bottom + border.right + border.top > 0;
}

void UiImage::Paint(Painter& painter, const Rect& area) const {
  const DrawStyle style{.texture = picture.Share(), .additive = additive};
  if (IsSliced()) {
    painter.Sliced(style, FilledPart(area, fillFrom, fill_), color, detailScale);
  } else if (picture && mode == UiImageMode::Tile) {
    painter.Tiled(style, FilledPart(area, fillFrom, fill_), color, detailScale);
  } else {
    const bool covers = mode == UiImageMode::Cover,
               keepsShape = picture && (covers || mode == UiImageMode::Contain);
    painter.Stretched(style, keepsShape ? Proportioned(picture->Size(), area, covers) : area, color, fillFrom,
                      fill_);
  }
}

}  // namespace karvoss
