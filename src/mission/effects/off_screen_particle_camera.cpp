#include "mission/effects/off_screen_particle_camera.h"

#include "platform/render/camera.h"
#include "platform/render/draw_queue.h"
#include "platform/render/graphics.h"
#include "platform/render/running.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"

namespace karvoss {

KV_REGISTER(OffScreenParticleCamera);
KV_DRAWS(&OffScreenParticleCamera::CompositeAll);

void OffScreenParticleCamera::OnEnable() {
  Running<OffScreenParticleCamera>::Add(this);
  LayerMask& seen = node->Get<Camera>()->cullingMask;
  takenLayers_.bits = seen.bits & downsampleLayers.bits;
  seen.bits &= ~downsampleLayers.bits;
  shaderCamera_ = Node::Create("ParticleCam", node)->Add<Camera>();
  OnLateFrame();
}

void OffScreenParticleCamera::OnDisable() {
  Running<OffScreenParticleCamera>::Remove(this);
  if (const Ref<Camera> camera = node->Get<Camera>()) camera->cullingMask.bits |= takenLayers_.bits;
  shaderCamera_->node->Destroy();
}

// On a software renderer the picture's composite costs more, in every pixel of the screen, than the small
// picture saves, so a window drawn for speed has the camera draw the layers itself.
void OffScreenParticleCamera::OnLateFrame() {
  Camera& source = *node->Get<Camera>();
  Camera& copy = *shaderCamera_;
  const bool offScreen = !Graphics::DrawsWindowForSpeed();
  copy.SetEnabled(offScreen);
  source.cullingMask.bits =
      offScreen ? source.cullingMask.bits & ~takenLayers_.bits : source.cullingMask.bits | takenLayers_.bits;
  copy.fieldOfView = source.fieldOfView;
  copy.orthographic = source.orthographic;
  copy.orthographicSize = source.orthographicSize;
  copy.nearClip = source.nearClip;
  copy.farClip = source.farClip;
  copy.cullingMask = downsampleLayers;
  // The camera's own solids, drawn into the small picture's depth only, hide the particles behind them.
  copy.occluderMask = source.cullingMask;
  copy.clear = CameraClear::Color;
  copy.background = clearColor.WithAlpha(0);

  const int divisor = std::max(int(factor), 1);
  const int width = std::max(Screen::Width() / divisor, 1);
  const int height = std::max(Screen::Height() / divisor, 1);
  if (!copy.targetTexture || copy.targetTexture->Size() != Vec2(width, height)) {
    copy.targetTexture = Texture::RenderTarget(width, height);
  }
}

void OffScreenParticleCamera::CompositeAll(DrawQueue& queue) {
  for (const Ref<OffScreenParticleCamera>& pass : Running<OffScreenParticleCamera>::All()) {
    if (!pass->shaderCamera_->IsEnabled()) continue;
    const Camera& camera = *pass->node->Get<Camera>();
    DrawList picture;
    picture.AddRect({.texture = pass->shaderCamera_->targetTexture}, Rect{{0, 0}, Screen::Size()}, kWhite);
    queue.AddThroughCamera(std::move(picture), camera, camera.nearClip * 2, 0);
  }
}

}  // namespace karvoss
