#pragma once

#include <vector>

#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D::Modules {
namespace Interfaces {

class IGhostModule {
 public:
  virtual void Init(std::vector<Ref<Node>> wheels, Ref<Node> body, std::string ghostRecName) = 0;
  virtual void SaveRecord() = 0;

 protected:
  ~IGhostModule() = default;
};

}  // namespace Interfaces

// Records a car's run into the settings store under a record name, and plays a stored run back by moving a
// body and its wheels from record to record. A record is "x y rotZ" and the local "x y" of each wheel, every
// number with two decimals and a space after it, ended by "|".
class Ghost : public Car2DModuleBase, public Interfaces::IGhostModule {
 public:
  static constexpr float TIME_STEP = 0.01f;  // Seconds of game time between records.

  std::vector<Ref<Node>> Wheels;
  Ref<Node> Body;
  std::string tempShadowCar;  // Written before the records.
  bool isWrite = false;
  std::vector<std::string> shadowList;
  int i = 0;         // The record being played.
  float rotZ = -10;  // Degrees that the wheels turn for each record played.

  void Init() override;
  void Init(std::vector<Ref<Node>> wheels, Ref<Node> body, std::string ghostRecName) override;
  void StartRecording();
  // Nothing happens when no run is stored under the record name.
  void StartPlay();
  void Pause() { SetModuleEnabled(false); }
  void Resume() { SetModuleEnabled(true); }
  // After that many seconds of game time.
  void SaveRecord(float delay);
  void SaveRecord() override;

  const std::string& RecordName() const { return _recordName; }

 private:
  static constexpr char _separator = ' ';
  static constexpr char _separatorS = '|';
  static constexpr size_t kUnplayedEnd = 10;  // Records at the end of a run that playback never reaches.

  void StartSampling();
  Routine Sampling();
  Routine SaveLater(float delay);
  void Record();
  void Play();

  std::string _recordName;
  std::string _alllineReaded;
  std::vector<std::string> _lineReaded = std::vector<std::string>(10000);
  std::vector<std::string> _arraySplited;
  std::string tempShadow;
  RoutineHandle sampling_;

  KV_FIELDS(Ghost, Car2DModuleBase, Wheels, Body, (recordName, _recordName), tempShadowCar, rotZ,
            StartRecording, StartPlay, Pause, Resume, (SaveRecord, SaveRecordNow));

  void SaveRecordNow() { SaveRecord(); }
};

}  // namespace karvoss::Norvane::Car2D::Modules
