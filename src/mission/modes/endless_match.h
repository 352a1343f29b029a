#pragma once

#include "mission/managers/race_manager.h"

namespace karvoss {

// Survival: waves without end. The run always counts as won, and its result is the time.
class MANEndlessMatch : public MANRaceManager {
 public:
  struct WaveObject {
    int carId = 0;  // A row of the enemy table.
    int beginLevel = 0;
    float beginTime = 0;  // Seconds into the wave.
    KV_RECORD(WaveObject, carId, beginLevel, beginTime);
  };
  struct WaveList {
    std::vector<WaveObject> waves;
    KV_RECORD(WaveList, waves);
  };

  std::vector<Vec3> possiblePositions;
  std::vector<WaveList> waves;  // They run in turn; each round of them adds a level.
  std::vector<Ref<Node>> listOfBoosters;
  float stepBoosterRegenerate = 60;  // Seconds.
  float delayWave = 5;               // Seconds between two waves.
  Ref<Node> startPosition;           // The run begins when the player passes its x.

  float SurvivalTime() const { return totalDeathMatchTime_; }

 protected:
  void OnMissionStart() override;
  Routine Finishing(Verdict verdict) override;

 private:
  Routine ShowIntro();
  Routine Survive();
  Routine RunWaves();
  Vec3 NextSpawnPosition();

  RoutineHandle clock_;
  RoutineHandle waveLoop_;
  int lastPosition_ = -1;
  float totalDeathMatchTime_ = 0;

  KV_FIELDS(MANEndlessMatch, MANBaseManager, possiblePositions, waves, listOfBoosters, stepBoosterRegenerate,
            delayWave, startPosition);
};

}  // namespace karvoss
