#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A row of marks, of which the first so many show.
class GUIDifficultyIndicator : public Component {
 public:
  void SetDifficulty(int difficulty);

  std::vector<Ref<Node>> difficulties;

  KV_FIELDS(GUIDifficultyIndicator, Component, difficulties);
};

}  // namespace karvoss
