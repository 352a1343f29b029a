#pragma once

#include "core/pools/pool.h"

namespace karvoss {

class Animator;

// Marks a spot on the ground and brings a rocket straight down on it.
class ACTRocketBomb : public Component {
 public:
  Ref<Animator> animator;  // Of the marker, a node of its own with a clip of one second.

  void SetRocket(Vec3 position, float time, float damage, Pool::eTypePool typePool);

 private:
  Routine Fall(Vec3 spot, float time, float damage, Pool::eTypePool typePool);

  KV_FIELDS(ACTRocketBomb, Component, animator);
};

}  // namespace karvoss
