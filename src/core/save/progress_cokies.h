#pragma once

#include "core/helpers/find.h"
#include "core/save/progress_base.h"
#include "mission/level_type.h"

namespace karvoss {

// The whole saved state of the player. Everybody changes the records in place, and nobody stores them. The
// first access loads the save. To replace a record, assign to it: its address stays the same for the run.
class ProgressCokies : public Norvane::Progress::ProgressBase {
 public:
  // Each is defined in a header of its own, beside this one.
  struct Shop;
  struct Levels;
  struct ProgressGame;
  struct Achievements;
  struct DailyTasks;
  struct GameMission;
  struct HalloweenEventMission;
  struct Mine;

  static Shop& shop();
  static Levels& levels();
  static Levels& levelNGPlus();
  static Levels& levelBossCar();
  static Levels& zovorevad();
  static ProgressGame& progressGame();
  static Achievements& achivs();
  static DailyTasks& Daily();
  static GameMission& gamesMission();
  static HalloweenEventMission& HalloweenEvent();
  static Mine& Mines();

  // The campaign in play: game plus or the main one.
  static Levels& levelSave();
  // Halloween has no list of this kind, and gives the main campaign's.
  static Levels& GetLevels(LevelType type);

  static Ref<ProgressCokies> GetInstance();
  // Hands all records to the settings store.
  static void Save();
  // For every spend and every grant: the records are handed over at the end of this frame, once however
  // often it was asked for, and reach the disk with the store's next write, all in one transaction.
  static void Commit();
  // Back to a new game. Achievements, scores and consent stay.
  static void ResetProgress();

  // Set while a cloud copy with more won missions awaits the player's choice; it must not be overwritten
  // then.
  static inline bool HasCloud = false;
  static inline Event<> OnCloudSaveAvailable;
  KV_RESETS(HasCloud, OnCloudSaveAvailable);

  ProgressCokies();
  ~ProgressCokies() override;

 private:
  struct Records;

  void Initialize() override;
  void MendLostRecords();
  static Records& records();

  std::unique_ptr<Records> records_;
};

}  // namespace karvoss
