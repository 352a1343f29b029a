#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class GenerationEventInPool;

// Anything that leaves effects behind when it ends.
class CONActor : public Component {
 public:
  std::vector<Ref<GenerationEventInPool>> deathGenerators;

  void Generate();
  void OnCreate() override;

 protected:
  // Hides the object and leaves the effects.
  void Vanish();

  KV_FIELDS(CONActor, Component, deathGenerators);
};

}  // namespace karvoss
