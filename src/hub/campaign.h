// What the hub's screens ask about the player's campaign.
#pragma once

#include "core/config/tasks_relations.h"
#include "core/save/levels.h"
#include "mission/level/level_builder.h"

namespace karvoss {

// A mission's row in a task table, and its saved record.
struct Mission {
  Found<const SCRTasksRelations::TaskItem> task;
  Saved<ProgressCokies::Levels::LevelsItem> save;
};

class Campaign {
 public:
  // The main campaign or game plus, whichever is being played.
  static MANLevelBuilder::ETypeConfigLevel TypeInPlay();
  // In table order.
  static std::vector<Mission> MissionsInPlay();
  static Mission MissionInPlay(int id);

  // These three ask the main campaign.
  static bool IsWon(int id);
  static bool HasEarnedGamePlus();
  // Taken from their giver, and no longer the one in play.
  static int CountOpenMissions();

  // The car that the mission is driven in: the one it needs, else the chosen car, unless that rests after a
  // mission, when the last ordinary car stands in.
  static int DrivenCar(const SCRTasksRelations::TaskItem& task);
  // In fuel units, with the car that the mission is driven in.
  static int FuelPrice(const SCRTasksRelations::TaskItem& task);
  // Played in stages, and offered in the saloon until the last is won.
  static bool IsMultiStage(const SCRTasksRelations::TaskItem& task);
};

}  // namespace karvoss
