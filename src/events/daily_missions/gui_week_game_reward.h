#pragma once

#include <vector>

#include "core/config/day_mission_tables.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiText;

// A card that pops up with a reward and goes away by itself. It pays nothing.
class GUIWeekGameReward : public Component {
 public:
  // Something that shows for one kind of reward.
  struct CompleteIcoGameObject {
    Ref<Node> go;
    SCRDailyMission::eTypeReward type{};

    KV_RECORD(CompleteIcoGameObject, go, type);
  };

  // With the reward of the mission's first stage.
  void Init(const SCRDailyMission::DailyMission& mission);
  void Init(SCRDailyMission::eTypeReward type, int showValue);

 private:
  void Show(SCRDailyMission::eTypeReward type, std::string amount);
  Routine HideAfterAnimation();

  std::vector<CompleteIcoGameObject> rewardType;  // The kinds' names,
  std::vector<CompleteIcoGameObject> icoReward;   // and their icons.
  Ref<Animator> _animationReward;
  Ref<UiText> value;

  KV_FIELDS(GUIWeekGameReward, Component, rewardType, icoReward, _animationReward, value);
};

}  // namespace karvoss
