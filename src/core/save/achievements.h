/*
 * Lays out the saved achievements as one named member each, holding a service name, a running
 * count and a flag. The service names are set here as defaults, and KV_RECORD lists the members of
 * the items and of the whole.
 */
#pragma once

#include "core/save/progress_cokies.h"

namespace karvoss {

struct ProgressCokies::Achievements {
  struct AchievementItem {
    // Also tells the games service.
    void IncreaseValue(int count);
    // Sets the flag without touching the count or calling the games service.
    void CheckComplete() { activated = true; }

    std::string name;  // As the games service knows it.
    int currentCount = 0;
    // Set by any IncreaseValue, whatever total it reaches; nothing in this struct clears it.
    bool activated = false;
    KV_RECORD(AchievementItem, name, currentCount, activated);
  };

  AchievementItem Mech1{"JuniorMechanic"};
  AchievementItem Mech2{"TraineeMechanic"};
  AchievementItem Mech3{"SeniorMechanic"};
  AchievementItem RoadRoller{"RoadRoller"};
  AchievementItem Rocket1{"Rocketeer"};
  AchievementItem Rocket2{"Hunter"};
  AchievementItem Champion{"Champion"};
  AchievementItem Magnat{"Magnat"};
  AchievementItem Defend1{"Defend1"};
  AchievementItem Defend2{"Defend2"};
  AchievementItem Defend3{"Defend3"};
  AchievementItem Boss1{"Strongman"};
  AchievementItem Boss2{"Fireman"};
  AchievementItem Boss3{"Unstoppable"};
  AchievementItem Boss4{"Decuman"};
  AchievementItem Boss5{"Juggernaut"};

  KV_RECORD(Achievements, Mech1, Mech2, Mech3, RoadRoller, Rocket1, Rocket2, Champion, Magnat, Defend1,
            Defend2, Defend3, Boss1, Boss2, Boss3, Boss4, Boss5);
};

}  // namespace karvoss
