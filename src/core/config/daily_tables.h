// The daily tasks, the daily chest and the saloon's daily work.
#pragma once

#include "core/config/kv_rewards.h"

namespace karvoss {

class Material;

struct SCRDailyTasks {
  KV_NESTED_ENUM(eTypeTask, Upgrade, MissionPassed, ChestsOpened, LaunchedRockets, FuelUsed, MotorcycleKilled,
                 KamikadzeKilled, DailyTasks);
  KV_NESTED_ENUM(eTypeReward, Coins, Gold, Fuel);

  struct TaskItem {
    eTypeTask type = eTypeTask::Upgrade;
    int needCount = 0;
    std::string description;  // Text key; "*" stands for the target.
    eTypeReward reward = eTypeReward::Coins;
    int countReward = 0;
    // Offered only with more won missions than the first and fewer than the second; 0 sets no limit.
    int opensAfter = 0;
    int closeTo = 0;
    KV_RECORD(TaskItem, type, needCount, description, reward, countReward, opensAfter, closeTo);
  };

  std::vector<TaskItem> tasks;
  KV_RECORD(SCRDailyTasks, tasks);
};

struct SCRDailyRewards {
  struct RewardType {
    bool operator==(const RewardType&) const = default;

    std::string name;
    int count = 0;
    KV_RECORD(RewardType, name, count);
  };

  std::vector<RewardType> rewards;
  KV_RECORD(SCRDailyRewards, rewards);
};

// The daily chest.
struct SCRDailyRewardNew {
  struct DailyReward {
    std::string reward;  // The kind.
    int count = 0;
    KV_RECORD(DailyReward, reward, count);
  };

  // The cards of one day's wooden, silver and gold box.
  struct ListDailyReward {
    int day = 0;
    std::vector<DailyReward> boxder;
    std::vector<DailyReward> boxsilver;
    std::vector<DailyReward> boxgold;
    KV_RECORD(ListDailyReward, day, boxder, boxsilver, boxgold);
  };

  Found<const ListDailyReward> GetReward(int day) const {
    return FindBy(listRewards, &ListDailyReward::day, day);
  }
  const Asset<Material>& GetMaterial(int box) const {
    return box == 2 ? materialGold : box == 1 ? materialSilver : materialTree;
  }

  Asset<Material> materialTree;
  Asset<Material> materialSilver;
  Asset<Material> materialGold;
  std::vector<ListDailyReward> listRewards;
  KV_RECORD(SCRDailyRewardNew, materialTree, materialSilver, materialGold, listRewards);
};

struct SCRSaloonDailyTask {
  struct RewardsType {
    std::vector<KVRewards::Reward> reward;
    KV_RECORD(RewardsType, reward);
  };

  // By the size of the run, from one mission.
  std::vector<std::vector<KVRewards::Reward>> Rewards() const;

  // Text keys.
  std::string nameMission;
  std::vector<std::string> startDialog;
  std::vector<std::string> intermediateDialog;
  std::vector<std::string> finishDialog;
  std::vector<RewardsType> _reward;
  KV_RECORD(SCRSaloonDailyTask, nameMission, startDialog, intermediateDialog, finishDialog, _reward);
};

}  // namespace karvoss
