#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Puts the level's bodies, particles and animators to sleep while they are far from the camera. Cars, the
// ground, the interface and whatever is made after `Init` are left alone.
class MANObjectManager : public Component {
 public:
  // The scene's; without one it is added to the main camera.
  static Ref<MANObjectManager> Instance();

  void Init();

 private:
  struct CullObject {
    Ref<Node> node;
    float needDistance = 0;  // Units along the track.
    std::function<void(bool)> setAwake;
    bool active = true;
  };

  template <class Kind>
  void Watch(float needDistance, void (*setAwake)(Kind&, bool));
  Routine CheckObjects();

  std::vector<CullObject> objects_;
};

}  // namespace karvoss
