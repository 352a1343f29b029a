#include "platform/render/camera.h"
#include "platform/render/texture.h"

namespace karvoss {

// Draws an object once into a tiny picture, so that its meshes and materials are ready before it is seen.
class CONCameraPreloadRender : public Component {
 public:
  Ref<Camera> activeCamera;

  void OnCreate() override { activeCamera->targetTexture = Texture::RenderTarget(kPixels, kPixels); }

  void PreLoadObject(Ref<Node> object) {
    activeCamera->node->SetPosition(object->Position() + kUp * kHeight);
    activeCamera->node->LookAt(object->Position(), kForward);
    activeCamera->Render();
    activeCamera->targetTexture.reset();
  }

 private:
  static constexpr int kPixels = 32;
  static constexpr float kHeight = 0.5f;

  KV_FIELDS(CONCameraPreloadRender, Component, activeCamera, PreLoadObject);
};

KV_REGISTER(CONCameraPreloadRender);

}  // namespace karvoss
