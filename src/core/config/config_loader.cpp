/*
 * Ties each design table to its path and its C++ type, so that callers name neither. The methods
 * keep no state: each call goes to Load and through it to Resources. GetConfigs picks one of the
 * five task tables by level type, and Dialogue builds its path from a name. The checks repeat
 * these file names in their messages, so renaming a table means changing both places.
 */
#include "core/config/config_loader.h"

namespace karvoss {

// Five files share the type SCRTasksRelations, so the path alone tells them apart. A wrong path
// among them would still load and give another mode's missions.
Found<const SCRTasksRelations> ConfigLoader::TaskRelations() {
  return Load<SCRTasksRelations>("Config/CNFTasksRelations");
}

Found<const SCRTasksRelations> ConfigLoader::TaskHalloween() {
  return Load<SCRTasksRelations>("Config/CNFTasksHalloween");
}

Found<const SCRTasksRelations> ConfigLoader::TaskGamePlus() {
  return Load<SCRTasksRelations>("Config/CNFTaskGamePlus");
}

Found<const SCRTasksRelations> ConfigLoader::TaskBossEvent() {
  return Load<SCRTasksRelations>("Config/CNFTaskBossEvents");
}

Found<const SCRTasksRelations> ConfigLoader::TaskWestaland() {
  return Load<SCRTasksRelations>("Config/CNFTaskWasteland");
}

Found<const KVRewards::RewardType> ConfigLoader::TypeReward() {
  // The one path here without the Config/ folder. It is looked up as it stands, so it must not be
  // brought into line with the rest unless the file moves too.
  return Load<KVRewards::RewardType>("CNFRewardType");
}

Found<const SCRSubstituteBluePrint> ConfigLoader::SubstituteBlueprint() {
  return Load<SCRSubstituteBluePrint>("Config/CNFSubstituteBlueprint");
}

Found<const CarUpgrade> ConfigLoader::CarUpgrade() {
  // Inside this method the plain name CarUpgrade means the method itself and hides the struct, so
  // the namespace has to be written out.
  return Load<karvoss::CarUpgrade>("Config/CNFCarUpgrade");
}

Found<const SCRBoosters> ConfigLoader::Boosters() { return Load<SCRBoosters>("Config/CNFBuyBoosters"); }

Found<const SCRDefficileLevel> ConfigLoader::EnemyDifficulty() {
  return Load<SCRDefficileLevel>("Config/CNFDefficileLevel");
}

// Has the same type as EnemyDifficulty and differs in the path alone, so the compiler would not
// notice if the two were swapped.
Found<const SCRDefficileLevel> ConfigLoader::EnemyDifficultiGamePlus() {
  return Load<SCRDefficileLevel>("Config/CNFDefficileLevelGamePlus");
}

Found<const SCRSkinnerSettings> ConfigLoader::SkinnerConfig() {
  return Load<SCRSkinnerSettings>("Config/CNFGarageCar");
}

Found<const SCRGameConfig> ConfigLoader::GameConfig() { return Load<SCRGameConfig>("Config/CNFGameConfig"); }

Found<const SCRCoefFinishWindows> ConfigLoader::FinishCoef() {
  return Load<SCRCoefFinishWindows>("Config/CNFFinishCoef");
}

Found<const SCRGamePlus> ConfigLoader::GamePlus() { return Load<SCRGamePlus>("Config/CNFNewGamePlus"); }

Found<const SCRShopConfig> ConfigLoader::ShopConfig() { return Load<SCRShopConfig>("Config/CNFShopConfig"); }

Found<const SCRHelpersPreloader> ConfigLoader::HelpPreloader() {
  return Load<SCRHelpersPreloader>("Config/CNFHelpers");
}

Found<const SCRParallax> ConfigLoader::Parallax() { return Load<SCRParallax>("Config/CNFParallax"); }

Found<const SCRMapAvatars> ConfigLoader::AvatarsMap() { return Load<SCRMapAvatars>("Config/CNFMapAvatars"); }

Found<const SCRGamePlusMarker> ConfigLoader::GamePlusMarker() {
  return Load<SCRGamePlusMarker>("Config/CNFMarkerGamePlus");
}

Found<const SCRDailyTasks> ConfigLoader::DailyTasks() { return Load<SCRDailyTasks>("Config/CNFDailyTasks"); }

Found<const SCRDailyRewards> ConfigLoader::DailyRewards() {
  return Load<SCRDailyRewards>("Config/CNFDailyRewards");
}

// A different table and type from DailyRewards: this one holds the chests by day, the other a flat
// list of rewards.
Found<const SCRDailyRewardNew> ConfigLoader::DailyRewardNew() {
  return Load<SCRDailyRewardNew>("Config/CNFBoxDayliRewards");
}

Found<const SCRSaloonDailyTask> ConfigLoader::SaloonTask() {
  return Load<SCRSaloonDailyTask>("Config/CNFSaloonDayliTask");
}

// The method and the file have different names here, as they do for UniqueMission and
// CNFMissionExactor. Search for the path to find who reads a file.
Found<const SCRDailyMission> ConfigLoader::DailyMission() {
  return Load<SCRDailyMission>("Config/CNFGameMission");
}

Found<const SCRDailyMissionSevenDay> ConfigLoader::WeekMission() {
  return Load<SCRDailyMissionSevenDay>("Config/CNFWeekMission");
}

Found<const SCRUniqPrints> ConfigLoader::UniqueMission() {
  return Load<SCRUniqPrints>("Config/CNFMissionExactor");
}

Found<const SCRHalloweenEventStart> ConfigLoader::HalloweenEvent() {
  return Load<SCRHalloweenEventStart>("Config/CNFHalloweenEvent");
}

Found<const MarkerInMission> ConfigLoader::MarkerMission() {
  return Load<MarkerInMission>("Config/CNFMarkerMap");
}

Found<const SCRShopMagazine> ConfigLoader::NewShop() {
  return Load<SCRShopMagazine>("Config/CNFShopMagazine");
}

Found<const SCRShowMegapacks> ConfigLoader::ShowMegapacksLevels() {
  return Load<SCRShowMegapacks>("Config/CNFShowMegapacks");
}

Found<const SCRTasksRelations> ConfigLoader::GetConfigs(LevelType type) {
  switch (type) {
    case LevelType::halloween: return TaskHalloween();
    case LevelType::newGame: return TaskGamePlus();
    case LevelType::bosscarIvent: return TaskBossEvent();
    case LevelType::zovorevad: return TaskWestaland();
    // The campaign serves LevelType::normal and also any type without a case. A new mode with its
    // own table needs a case above, otherwise it quietly gets the campaign's missions.
    default: return TaskRelations();
  }
}

Found<const SCRDialogueBase> ConfigLoader::Dialogue(std::string_view name) {
  // The name is pasted in unchanged, so "Stealth" gives Config/Dialogues/DLGStealth. The formatted
  // string lives until Load returns, which is long enough for the view that Load takes.
  return Load<SCRDialogueBase>(fmt::format("Config/Dialogues/DLG{}", name));
}

}  // namespace karvoss
