// What the windows need to know of the mission being played and of its place in the save.
#pragma once

#include "core/config/tasks_relations.h"

namespace karvoss::running_mission {

// Throws when there is none.
const SCRTasksRelations::TaskItem& Task();

// How many of its wins have been rewarded, by the list of its game mode. An event mission may have no record,
// and is then at step 0.
int BoxStep();
// It has a record in the campaign in play, and that is not yet won.
bool AwaitsFirstWin();
// A boss that has been beaten makes its mission a plain race.
TaskType ShownObjective();

// The template of that key with the mission's number in it; nothing for a mission without one.
std::string Number(const std::string& templateKey);
std::string Name();

bool CoinsAreDoubled();

// The figures with which a restart will be charged.
struct RestartPrice {
  int fuel = 0;
  bool isCharged = false;
  bool isTooHigh = false;
};
RestartPrice PriceOfRestart();

}  // namespace karvoss::running_mission
