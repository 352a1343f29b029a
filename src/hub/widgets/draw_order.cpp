// Components by which a layout steers what is drawn.
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace karvoss {

// Spares the drawing of the world behind a menu that fills the screen.
class GUIOtherCameraDeactivator : public Component {
 public:
  void OnEnable() override {
    const Ref<Canvas> canvas = node->GetInParents<Canvas>();
    if (canvas && canvas->space == CanvasSpace::Camera) _locateCamera = canvas->camera;
    _disabledCameras = Camera::All();
    std::erase(_disabledCameras, _locateCamera);
    for (const Ref<Camera>& camera : _disabledCameras) camera->SetEnabled(false);
  }

  void OnDisable() override {
    for (const Ref<Camera>& camera : std::exchange(_disabledCameras, {})) {
      if (camera) camera->SetEnabled(true);
    }
  }

 private:
  Ref<Camera> _locateCamera;  // Stays on.
  std::vector<Ref<Camera>> _disabledCameras;

  KV_FIELDS(GUIOtherCameraDeactivator, Component, _locateCamera);
};

// Lifts a label above, or sinks it below, the rest of its canvas.
class TextRenderQueue : public Component {
 public:
  void OnEnable() override {
    text->GetOrAdd<Canvas>()->order = Canvas::RootOf(text)->order + renderQueue - kUsualQueue;
  }

 private:
  static constexpr int kUsualQueue = 3000;

  Ref<Node> text;
  int renderQueue = kUsualQueue;

  KV_FIELDS(TextRenderQueue, Component, text, renderQueue);
};

KV_REGISTER(GUIOtherCameraDeactivator, TextRenderQueue);

}  // namespace karvoss
