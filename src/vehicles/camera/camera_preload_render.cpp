/*
 * Aims a camera at an object from half a unit along kUp and renders it once into a 32 by 32
 * target, which OnCreate must have set beforehand.
 */
#include "vehicles/camera/camera_preload_render.h"

#include "platform/render/texture.h"

namespace karvoss {
namespace {

constexpr int kPixels = 32;
constexpr float kHeight = 0.5f;

}  // namespace

KV_REGISTER(CONCameraPreloadRender);

void CONCameraPreloadRender::OnCreate() {
  activeCamera->targetTexture = Texture::RenderTarget(kPixels, kPixels);
}

void CONCameraPreloadRender::PreLoadObject(Ref<Node> object) {
  activeCamera->node->SetPosition(object->Position() + kUp * kHeight);
  activeCamera->node->LookAt(object->Position(), kForward);
  activeCamera->Render();
  activeCamera->targetTexture.reset();
}

}  // namespace karvoss
