/*
 * Gives the rest of the program typed, read-only access to the design tables through static
 * methods, so no object has to be made or passed around. The named methods fix the path and type
 * of one table and end in the Load template, which can also be called directly with a path found
 * at run time, as CheckDialogues does. A result can be empty, so test it before reading through
 * it.
 */
#pragma once

#include <string_view>

#include "core/helpers/find.h"
#include "mission/level_type.h"
#include "platform/resources/resources.h"

namespace karvoss {

// Declarations are enough for the signatures below and keep the table headers out of each file
// that includes this one. A new table needs its declaration here as well as its method.
struct CarUpgrade;
struct MarkerInMission;
struct SCRBoosters;
struct SCRCoefFinishWindows;
struct SCRDailyMission;
struct SCRDailyMissionSevenDay;
struct SCRDailyRewardNew;
struct SCRDailyRewards;
struct SCRDailyTasks;
struct SCRDefficileLevel;
struct SCRDialogueBase;
struct SCRGameConfig;
struct SCRGamePlus;
struct SCRGamePlusMarker;
struct SCRHalloweenEventStart;
struct SCRHelpersPreloader;
struct SCRMapAvatars;
struct SCRParallax;
struct SCRSaloonDailyTask;
struct SCRShopConfig;
struct SCRShopMagazine;
struct SCRShowMegapacks;
struct SCRSkinnerSettings;
struct SCRSubstituteBluePrint;
struct SCRTasksRelations;
struct SCRUniqPrints;
namespace KVRewards {
// Has to be declared inside its own namespace, otherwise it would name a different type.
struct RewardType;
}

// The design tables, loaded on first use and never changed. One that is missing gives nothing. Include the
// header of the table that you read.
class ConfigLoader {
 public:
  // Defined in the header because it is instantiated with the caller's type. The path and type
  // must belong together, and the compiler cannot check that.
  template <class Table>
  static Found<const Table> Load(std::string_view path) {
    // Just what get() gives is passed on, not the handle itself. The caller owns nothing and must
    // not delete the table.
    return Resources::Load<Table>(path).get();
  }

  // In tasks_relations.h.
  static Found<const SCRTasksRelations> TaskRelations();
  static Found<const SCRTasksRelations> TaskHalloween();
  static Found<const SCRTasksRelations> TaskGamePlus();
  static Found<const SCRTasksRelations> TaskBossEvent();
  static Found<const SCRTasksRelations> TaskWestaland();
  // Takes the mode at run time, for code such as CheckTable that treats the task tables alike.
  static Found<const SCRTasksRelations> GetConfigs(LevelType type);

  // In kv_rewards.h, scr_substitute_blue_print.h.
  static Found<const KVRewards::RewardType> TypeReward();
  static Found<const SCRSubstituteBluePrint> SubstituteBlueprint();

  // In car_tables.h, scr_defficile_level.h, scr_skinner_settings.h.
  static Found<const karvoss::CarUpgrade> CarUpgrade();
  static Found<const SCRBoosters> Boosters();
  static Found<const SCRDefficileLevel> EnemyDifficulty();
  static Found<const SCRDefficileLevel> EnemyDifficultiGamePlus();
  static Found<const SCRSkinnerSettings> SkinnerConfig();

  // In rule_tables.h.
  static Found<const SCRGameConfig> GameConfig();
  static Found<const SCRCoefFinishWindows> FinishCoef();
  static Found<const SCRGamePlus> GamePlus();
  static Found<const SCRShopConfig> ShopConfig();

  // In presentation_tables.h.
  static Found<const SCRHelpersPreloader> HelpPreloader();
  static Found<const SCRParallax> Parallax();
  static Found<const SCRMapAvatars> AvatarsMap();
  static Found<const SCRGamePlusMarker> GamePlusMarker();
  // Expects the bare name, without the folder or the DLG in front of it.
  static Found<const SCRDialogueBase> Dialogue(std::string_view name);

  // In daily_tables.h, day_mission_tables.h, event_tables.h.
  static Found<const SCRDailyTasks> DailyTasks();
  static Found<const SCRDailyRewards> DailyRewards();
  static Found<const SCRDailyRewardNew> DailyRewardNew();
  static Found<const SCRSaloonDailyTask> SaloonTask();
  static Found<const SCRDailyMission> DailyMission();
  static Found<const SCRDailyMissionSevenDay> WeekMission();
  static Found<const SCRUniqPrints> UniqueMission();
  static Found<const SCRHalloweenEventStart> HalloweenEvent();

  // In hub/map and garage/shop.
  static Found<const MarkerInMission> MarkerMission();
  static Found<const SCRShopMagazine> NewShop();
  static Found<const SCRShowMegapacks> ShowMegapacksLevels();
};

}  // namespace karvoss
