// General rules and amounts.
#pragma once

#include "core/helpers/find.h"
#include "mission/task_type.h"
#include "platform/scene/node.h"

namespace karvoss {

struct SCRGameConfig {
  struct ManualTip {
    int id = 0;
    int difficulty = 0;  // The mission's number of wins.
    int idTip = 0;       // A position in SCRHelpersPreloader.
    KV_RECORD(ManualTip, id, difficulty, idTip);
  };

  struct AdvertCd {
    int countWon = 0;
    int cdMinutes = 0;
    KV_RECORD(AdvertCd, countWon, cdMinutes);
  };

  struct MissioFuelPrise {
    TaskType type = TaskType::ToFinish;
    int count = 0;
    KV_RECORD(MissioFuelPrise, type, count);
  };

  // False, with `idTip` -1, when the mission has no tip of its own at that number of wins.
  bool GetTip(int id, int difficulty, int& idTip) const;

  std::vector<TaskType> noFuel;
  std::vector<ManualTip> manualTips;
  std::vector<AdvertCd> advertCds;  // Waits for the booster video, highest `countWon` first.
  Ref<Node> tutorialBack;
  std::vector<MissioFuelPrise> FuelPrice;  // In place of the car's price.
  float powerNitro = 0;                    // Units a second squared.
  float timeNitro = 0;                     // Seconds.
  // Minutes until a video allowance refills.
  float TimeResetPackChest = 0;
  float TimeResetPackBossCar = 0;
  float TimeResetNextReward = 0;
  float TimeResetGoldReward = 0;
  float TimeResetWatchX2Minimum = 0;
  float TimeResetWatchX2Maximum = 0;
  int OpenFirstBoxCrossmenu = 0;  // Won missions before the daily chest shows.
  int DaysHalloweenEvent = 10;
  int CountPlayMissionHalloween = 6;  // Event days with missions.
  int CountMissionHalloween = 8;      // Won missions before the event opens.
  std::string AssetBundleServer;
  std::string Verison;

  KV_RECORD(SCRGameConfig, noFuel, manualTips, advertCds, tutorialBack, FuelPrice, powerNitro, timeNitro,
            TimeResetPackChest, TimeResetPackBossCar, TimeResetNextReward, TimeResetGoldReward,
            TimeResetWatchX2Minimum, TimeResetWatchX2Maximum, OpenFirstBoxCrossmenu, DaysHalloweenEvent,
            CountPlayMissionHalloween, CountMissionHalloween, AssetBundleServer, Verison);
};

// Coins at the finish.
struct SCRCoefFinishWindows {
  float coefRocketWin = 0;  // For each rocket left.
  float coefHealthWin = 0;  // For each percent left.
  float coefFuelWin = 0;    // For each percent left.
  float rewardForComboKill = 10;
  KV_RECORD(SCRCoefFinishWindows, coefRocketWin, coefHealthWin, coefFuelWin, rewardForComboKill);
};

struct SCRWatchVideo {
  struct WatchVideoItem {
    int countAdd = 0;
    KV_RECORD(WatchVideoItem, countAdd);
  };

  static Found<const SCRWatchVideo> Instance();

  WatchVideoItem coins;
  WatchVideoItem fuel;
  WatchVideoItem prem;
  KV_RECORD(SCRWatchVideo, coins, fuel, prem);
};

struct SCRLinkSettings {
  static Found<const SCRLinkSettings> Instance();

  std::string androidLink;  // The store page.
  std::string androidMoreGames;
  KV_RECORD(SCRLinkSettings, androidLink, androidMoreGames);
};

struct SCRGamePlus {
  int idMission = 0;  // The campaign mission whose win opens game plus.
  KV_RECORD(SCRGamePlus, idMission);
};

struct ShopItem {
  int count = 0;
  KV_RECORD(ShopItem, count);
};

struct SCRShopConfig {
  std::vector<ShopItem> coins;
  std::vector<ShopItem> prem;
  std::vector<ShopItem> fuel;
  std::vector<ShopItem> blueprint;
  KV_RECORD(SCRShopConfig, coins, prem, fuel, blueprint);
};

}  // namespace karvoss
