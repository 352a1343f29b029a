/*
 * Plays a slideshow on a node's image by overwriting the pixels of one private texture. SetTexture
 * prepares that copy and stops any earlier run. SetAnimatedTextures then stores the pictures and
 * starts Cycle, which awaits one Wipe after another with a rest between them, until the routine is
 * stopped.
 */
#include "hub/widgets/animated_raw_image.h"

#include "platform/maths/random.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"

namespace karvoss {
namespace {

constexpr float kRestTime = 0.5f;
constexpr int kDiagonalsEachFrame = 3;
constexpr int kCorners = 4;

}  // namespace

KV_REGISTER(AnimatedRawImage);

Ref<AnimatedRawImage> AnimatedRawImage::SetTexture(Ref<Node> object, const Texture& picture) {
  const Ref<AnimatedRawImage> animated = object->GetOrAdd<AnimatedRawImage>();
  // A wipe still running would go on drawing its old picture into the new texture.
  animated->StopAllRoutines();
  // The wipes write into this texture, so working on the asset itself would alter it for its other
  // users.
  animated->texture = std::make_shared<Texture>(picture.Pixels());
  object->Get<UiImage>()->picture = animated->texture;
  return animated;
}

void AnimatedRawImage::SetAnimatedTextures(Ref<Node> object, std::vector<Asset<Texture>> pictures) {
  if (pictures.empty()) throw Failure("Array of texture must be not null!");
  const Ref<AnimatedRawImage> animated = SetTexture(object, *pictures.front());
  animated->textures = std::move(pictures);
  // Cycle advances before it draws, so -1 makes it begin with picture 0, the one already on show.
  animated->currentImage = -1;
  object->SetActive(true);
  // A single picture stays still, with no routine running.
  if (animated->textures.size() > 1) animated->Start(animated->Cycle());
}

void AnimatedRawImage::Delete(Ref<Node> object) {
  if (const auto animated = object->Get<AnimatedRawImage>()) animated->Destroy();
  object->SetActive(false);
}

void AnimatedRawImage::OnStart() {
  // A texture set earlier from code means the image is already in use, so the content's pictures
  // do not replace it.
  if (!texture && !textures.empty()) SetAnimatedTextures(node, textures);
}

Routine AnimatedRawImage::Cycle() {
  for (;;) {
    currentImage = (currentImage + 1) % static_cast<int>(textures.size());
    co_await Wipe(textures[static_cast<size_t>(currentImage)],
                  static_cast<AnimType>(Random::Range(0, kCorners)));
    co_await Seconds(kRestTime);
  }
}

Routine AnimatedRawImage::Wipe(Asset<Texture> picture, AnimType corner) {
  const bool fromRight = corner == AnimType::BottomRight || corner == AnimType::TopRight;
  const bool fromTop = corner == AnimType::TopLeft || corner == AnimType::TopRight;
  const int width = texture->Width();
  const int height = texture->Height();
  for (int diagonal = 0; diagonal <= width + height; ++diagonal) {
    Image& pixels = texture->EditPixels();
    // Keeps both coordinates inside the texture. At width 4 and height 3, diagonal 3 runs `along`
    // from 1 to 3, giving (1,2), (2,1) and (3,0) from the bottom left.
    for (int along = std::max(diagonal - height + 1, 0); along <= std::min(diagonal, width - 1); ++along) {
      const int x = fromRight ? width - 1 - along : along;
      const int y = fromTop ? height - 1 - (diagonal - along) : diagonal - along;
      pixels.SetPixel(x, y, picture->Pixels().GetPixel(x, y));
    }
    // Pauses after diagonals 0, 3, 6 and so on, so larger pictures take more frames to wipe in.
    if (diagonal % kDiagonalsEachFrame == 0) co_await EndOfFrame();
  }
}

}  // namespace karvoss
