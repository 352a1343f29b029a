#pragma once

#include "devtools/race/race_manager_base.h"

namespace karvoss {

// Rivals that creep right at random while the tracker follows the car among them, with a few controls.
class RaceManagerExample : public Norvane::RaceManager::RaceManagerBase {
 public:
  Ref<Node> obj_Finish;
  Ref<Node> obj_Car;
  std::vector<Ref<Node>> obj_enemies;

  // "m:ss", from whole seconds.
  static std::string ElapsedText(float seconds);

  void OnStart() override;
  void OnFrame() override;
  void StartRace() override { RaceManagerBase::StartRace(); }
  void OnPositionChanged() override;
  void OnLose() override;
  void OnFinish() override;

 private:
  void DrawControls();

  KV_FIELDS(RaceManagerExample, RaceManagerBase, obj_Finish, obj_Car, obj_enemies);
};

}  // namespace karvoss
