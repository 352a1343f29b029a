#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Redresses a level scene for a tournament mission.
class LevelBossEventChange : public Component {
 public:
  // Empty when the scene has none.
  static Ref<LevelBossEventChange> Instance();

  void ChangeBoss() const;

 private:
  std::vector<Ref<Node>> _listDisableObject;
  std::vector<Ref<Node>> _listEnableObject;

  KV_FIELDS(LevelBossEventChange, Component, _listDisableObject, _listEnableObject);
};

}  // namespace karvoss
