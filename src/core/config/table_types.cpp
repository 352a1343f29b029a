// Makes the tables loadable. Their field tables are compiled here and nowhere else.

#include "core/config/car_tables.h"
#include "core/config/daily_tables.h"
#include "core/config/day_mission_tables.h"
#include "core/config/event_tables.h"
#include "core/config/mine_tables.h"
#include "core/config/presentation_tables.h"
#include "core/config/rule_tables.h"
#include "core/config/scr_defficile_level.h"
#include "core/config/scr_skinner_settings.h"
#include "core/config/scr_substitute_blue_print.h"
#include "garage/shop/scr_show_megapacks.h"
#include "hub/map/marker_in_mission.h"

namespace karvoss {

// The types listed are whole tables; a row type such as TaskItem is described by its own KV_RECORD
// inside its owner.
KV_CONFIG(SCRTasksRelations, KVRewards::RewardType, SCRSubstituteBluePrint);
KV_CONFIG(CarUpgrade, SCRBoosters, SCRDefficileLevel, SCRSkinnerSettings);
KV_CONFIG(SCRGameConfig, SCRCoefFinishWindows, SCRWatchVideo, SCRLinkSettings, SCRGamePlus, SCRShopConfig);
KV_CONFIG(SCRDialogueBase, SCRHelpersPreloader, SCRParallax, SCRMapAvatars, SCRGamePlusMarker,
          SCRMapBlueprintConfig);
// CalendarDate is absent because it serves only as a field of two of these tables.
KV_CONFIG(SCRBossCarsEvents, SCRZovorevadEventConfig, SCRHalloweenEventStart, SCRSpringEvent,
          SCRCrossmenuDisableWinter);
// SCRListUnicMission is likewise only a row type, held by SCRUniqPrints.
KV_CONFIG(SCRDailyMission, SCRDailyMissionSevenDay, SCRUniqPrints);
// SCRDailyRewards and SCRDailyRewardNew are separate tables with different layouts, so both need
// an entry.
KV_CONFIG(SCRDailyTasks, SCRDailyRewards, SCRDailyRewardNew, SCRSaloonDailyTask);
KV_CONFIG(SCRMineConfig, SCRMineIconConfig);
// These come from the hub and garage headers, not the config ones.
KV_CONFIG(MarkerInMission, SCRShopMagazine, SCRShowMegapacks);

}  // namespace karvoss
