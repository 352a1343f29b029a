#pragma once

#include "mission/managers/base_manager.h"

namespace karvoss {

// A level that is only watched: the scene's car drives itself until the scene wrecks it, and the game goes on
// to the garage. Nothing is booked.
class MANCinematicsManager : public MANBaseManager {
 public:
  float cameraShift = 15;  // Units by which the camera starts behind the car.

  void NextStep();
  void OnDeadPlayer();

  void OnCreate() override;
  // It has no start intro: the scene is under way from its first frame.
  void OnStart() override;

 protected:
  void CreatePlayerCar() override;
  void SetManagers(bool tutorial) override;
  void OnReviveRequest() override;

 private:
  void SetCameraAndPlayer();
  Routine PlayMusic();
  Routine EaseCameraOntoCar();
  Routine EndScene();

  KV_FIELDS(MANCinematicsManager, MANBaseManager, cameraShift);
};

}  // namespace karvoss
