#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class CONPlayerControlls;

// Drives the rescued friend's car: keeps pace, faces the side with more enemies and rockets groups of them.
class CONCompanionController : public Component {
 public:
  Ref<CONPlayerControlls> player;
  float activationDistance = 0;  // The x that the player must pass before it drives.
  bool active = false;

  void OnStart() override;
  void OnFrame() override;

 private:
  void KeepPace();
  void Fight();
  void CheckRockets(const std::vector<Ref<Node>>& group);

  Ref<CONPlayerControlls> _playerControlls;  // Its own car.
  float _timeAfterLaunch = 0;
  std::string _highPriorityTag;
};

}  // namespace karvoss
