#pragma once

#include "mission/managers/race_manager.h"

namespace karvoss {

class WaypointCircuit;
class WaypointProgressTracker;

// Theft: the player races unarmed to a parked car, changes into it and fights on to the finish. The first car
// drives off along the circuit tagged "WaypointXML" and blows up.
class MANStealthMissionManager : public MANRaceManager {
 public:
  void OnTaskState(bool won, MANTaskManager::eTypeOver reason) override;

 protected:
  void CreatePlayerCar() override;
  void SetManagers(bool tutorial) override;
  void OnEnemyDie(const Enemies& enemies) override;
  // The nitro button stays hidden until the cars are changed.
  void ChangeControlls() override { ApplyControlLayout(); }

 private:
  static Ref<Node> CarFrom(const std::vector<Ref<Node>>& slots);
  static void ShowWeaponControls(bool shown);
  static Routine ShowIntro();
  void Arm(bool armed);
  Routine WatchTheft();
  void ChangeCars();
  Routine DumpFirstCar();
  void BlowUpFirstCar();
  Routine SlowMotion(float downSeconds, float backSeconds);

  Ref<CONPlayerControlls> firstCar_;
  Ref<CONPlayerControlls> secondCar_;
  Ref<WaypointCircuit> endOfFirstCar_;
  bool slowmoExp_ = false;  // The slow motion near the finish has run.
};

}  // namespace karvoss
