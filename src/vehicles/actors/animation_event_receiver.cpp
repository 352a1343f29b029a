#include "mission/managers/base_manager.h"

namespace karvoss {

// Lets the clips of level objects shake the camera.
class CONAnimationEventReceiver : public Component {
 public:
  void ShakeCamObj(int magnitude) {
    constexpr float kSeconds = 0.3f;
    if (const auto mission = MANBaseManager::Instance())
      mission->ShakeCam(kSeconds, static_cast<float>(magnitude));
  }

  KV_FIELDS(CONAnimationEventReceiver, Component, ShakeCamObj);
};

KV_REGISTER(CONAnimationEventReceiver);

}  // namespace karvoss
