#pragma once

#include "core/helpers/find.h"
#include "platform/reflect/fields.h"

namespace karvoss {

struct SCRDailyMission {
  KV_NESTED_ENUM(eTypeTask, MissionPassed, BoxOpenWood, Upgrade, KillRocket, KillTaran, KamikadzeKilled,
                 MotorcycleKilled, KillBoss, AssembleMoney, WinConvoi, FuelUsed, Complete, BoxOpenSilver,
                 BoxOpenGold, KillEnemis, UseBoosters, KomboKills, CompliteFBFriend, Exactor, LastBox);
  KV_NESTED_ENUM(eTypeReward, Coins, Gold, Fuel, BluePrintFuel, BluePrintDamage, BluePrintArmor,
                 BluePrintEngine, BluePrint4, BluePrint3);

  // A mission in stages. Both lists are indexed by the number of stages already completed.
  struct DailyMission {
    bool HasExactorOrFb() const {
      return typeTask == eTypeTask::Exactor || typeTask == eTypeTask::CompliteFBFriend;
    }
    bool HasCompleteOrCompliteFb() const {
      return typeTask == eTypeTask::Complete || typeTask == eTypeTask::CompliteFBFriend;
    }

    int indexMission = 0;
    eTypeTask typeTask = eTypeTask::MissionPassed;
    eTypeReward rewardType = eTypeReward::Coins;
    std::vector<float> rewards;
    int countMission = 0;     // The number of stages.
    std::string description;  // Text key; "*" stands for the target.
    std::vector<int> needValue;
    KV_RECORD(DailyMission, indexMission, typeTask, rewardType, rewards, countMission, description,
              needValue);
  };

  Found<const DailyMission> GetMission(int index) const {
    return FindBy(mission, &DailyMission::indexMission, index);
  }

  std::vector<DailyMission> mission;
  KV_RECORD(SCRDailyMission, mission);
};

// The week's plan of day missions.
struct SCRDailyMissionSevenDay {
  struct MissionFromDay {
    std::vector<SCRDailyMission::DailyMission> missions;
    KV_RECORD(MissionFromDay, missions);
  };

  // What replaces a kind of mission that the player can no longer do.
  struct ChangeMission {
    SCRDailyMission::eTypeTask changeType{};
    SCRDailyMission::eTypeTask changeTo{};
    float coofValue = 0;  // Its whole part multiplies the targets.
    std::string description;
    KV_RECORD(ChangeMission, changeType, changeTo, coofValue, description);
  };

  // The mission's substitute, or the mission as it is when its kind has none.
  SCRDailyMission::DailyMission MissionChange(SCRDailyMission::DailyMission mission) const;

  std::vector<MissionFromDay> days;
  std::vector<ChangeMission> changeMissions;
  KV_RECORD(SCRDailyMissionSevenDay, days, changeMissions);
};

struct StructNeedElement {
  std::string BluePrintNeed;  // A kind of stat blueprint.
  int valueNeed = 0;
  KV_RECORD(StructNeedElement, BluePrintNeed, valueNeed);
};

struct SCRListUnicMission {
  std::vector<StructNeedElement> needElements;
  KV_RECORD(SCRListUnicMission, needElements);
};

// What the blueprint-collecting day mission asks for.
struct SCRUniqPrints {
  Found<const SCRListUnicMission> GetUniqMissionDay(int day) const {
    return day >= 0 && day < std::ssize(listMission) ? &listMission[day] : nullptr;
  }

  std::vector<SCRListUnicMission> listMission;
  KV_RECORD(SCRUniqPrints, listMission);
};

}  // namespace karvoss
