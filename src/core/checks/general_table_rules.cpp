// What the game loads by name, and the rules of the remaining tables.

#include "core/checks/table_rules.h"
#include "core/config/event_tables.h"
#include "core/config/presentation_tables.h"
#include "core/config/rule_tables.h"
#include "core/config/scr_substitute_blue_print.h"
#include "core/pools/pool.h"
#include "platform/scene/scenes.h"

namespace karvoss {
namespace {

void CheckPresence() {
  // The tables have unrelated types, so they are held as const void*, which is enough to tell a
  // missing one. Building the array calls every accessor, so the loads come before the first
  // report.
  const std::pair<const char*, const void*> tables[] = {
      {"CNFRewardType", ConfigLoader::TypeReward()},
      {"CNFDefficileLevel", ConfigLoader::EnemyDifficulty()},
      {"CNFDefficileLevelGamePlus", ConfigLoader::EnemyDifficultiGamePlus()},
      {"CNFGarageCar", ConfigLoader::SkinnerConfig()},
      {"CNFFinishCoef", ConfigLoader::FinishCoef()},
      {"CNFShopConfig", ConfigLoader::ShopConfig()},
      {"CNFParallax", ConfigLoader::Parallax()},
      {"CNFMarkerGamePlus", ConfigLoader::GamePlusMarker()},
      {"CNFMarkerMap", ConfigLoader::MarkerMission()},
      {"CNFShopMagazine", ConfigLoader::NewShop()},
      {"CNFShowMegapacks", ConfigLoader::ShowMegapacksLevels()},
      {"CNFWatchVideo", SCRWatchVideo::Instance()},
      {"CNFLinkSettings", SCRLinkSettings::Instance()},
      {"CNFBlueprintMapConfig", SCRMapBlueprintConfig::Instance()},
      {"CNFSpringEvent", SCRSpringEvent::Instance()}};
  // The result of RequirePresent is ignored on purpose of the loop: one missing table does not
  // hide the next.
  for (const auto& [name, table] : tables) TableRules(name).RequirePresent(table);

  // These names belong to no single table, so the faults are logged under a general place.
  const TableRules rules("The content");
  for (const char* scene : {"Start", "Empty", "CrossMenu", "GarageScene", "HUD", "Lvl_01_00"}) {
    rules.Require(Scenes::Exists(scene), "there is no scene \"{}\"", scene);
  }
  for (const char* file : {"Preloader.template.json", "TimeServer.txt", "defaultLoadScene.json"}) {
    rules.Require(Resources::FindFile(file).has_value(), "there is no file {}", file);
  }
  // Dialogue puts the folder and DLG in front, so "boss 1" asks for Config/Dialogues/DLGboss 1.
  // Spaces and capitals are part of the name and must stay as they are.
  for (const char* name : {"CrossmenuTutorial", "Stealth", "TutMechanic", "Unstoppable_Tutorial",
                           "dump_Tutorial", "boss 1", "Epilogue1"}) {
    rules.Require(ConfigLoader::Dialogue(name), "there is no dialogue \"{}\"", name);
  }
}

void CheckDialogues() {
  // Listing the folder covers a new dialogue without a change here. The names in CheckPresence are
  // still needed, since a file that is absent would not be listed.
  for (const std::string& path : Resources::List("Config/Dialogues", ".json")) {
    const TableRules rules(path);
    const auto dialogue = ConfigLoader::Load<SCRDialogueBase>(path);
    // A file that does not load as a dialogue is reported, and the loop goes on with the next.
    if (!rules.RequirePresent(dialogue)) continue;
    rules.Require(!dialogue->stepsDialogue.empty(), "has no lines");
    for (const std::string& key : dialogue->stepsDialogue) rules.RequireText(key);
  }
}

void CheckRulesAndTips() {
  const TableRules rules("CNFGameConfig");
  // Two sets of rules, because the tables refer to each other and a fault should name the file
  // that has to be edited.
  const TableRules tipRules("CNFHelpers");
  const auto config = ConfigLoader::GameConfig();
  const auto tips = ConfigLoader::HelpPreloader();
  if (!rules.RequirePresent(config) || !tipRules.RequirePresent(tips)) return;
  for (const std::string& key : tips->listObject) tipRules.RequireText(key);
  for (const SCRGameConfig::ManualTip& tip : config->manualTips) {
    rules.RequireCampaignMission(tip.id);
    // idTip is a position counted from 0. With 10 tips, 9 is the last that passes and 10 is
    // reported. The fault goes to CNFGameConfig, which holds the bad number.
    rules.Require(tip.idTip >= 0 && tip.idTip < std::ssize(tips->listObject), "CNFHelpers has no tip {}",
                  tip.idTip);
  }
  // With std::greater a row fails when its countWon is higher than the one before it. So 10, 5, 5
  // passes and 5, 10 does not. An empty list or a single row passes.
  rules.Require(std::ranges::is_sorted(config->advertCds, std::greater(), &SCRGameConfig::AdvertCd::countWon),
                "advertCds must descend");
  // Equal bounds are allowed and leave a single value.
  rules.Require(config->TimeResetWatchX2Minimum <= config->TimeResetWatchX2Maximum,
                "TimeResetWatchX2Minimum exceeds its maximum");
}

void CheckSmallTables() {
  if (const TableRules rules("CNFNewGamePlus"); rules.RequirePresent(ConfigLoader::GamePlus())) {
    rules.RequireCampaignMission(ConfigLoader::GamePlus()->idMission);
  }
  if (const TableRules rules("CNFMapAvatars"); rules.RequirePresent(ConfigLoader::AvatarsMap())) {
    int position = 0;
    for (const TextureAvatars& avatar : ConfigLoader::AvatarsMap()->ArrAvatars) {
      // The increment is part of the argument, so position moves on whether or not the row passes.
      // Values 0, 2, 1 give two faults, for the second and third portraits. Inserting a portrait
      // in the middle means renumbering those after it.
      rules.Require(avatar.indexGunter == position++, "indexGunter must be the portrait's position");
    }
  }
  if (const TableRules rules("CNFSubstituteBlueprint");
      rules.RequirePresent(ConfigLoader::SubstituteBlueprint())) {
    // Both sides of a substitution are names of reward kinds, so a misspelling in either is
    // caught.
    for (const SCRSubstituteBluePrint::Substituted& row : ConfigLoader::SubstituteBlueprint()->subtrites) {
      rules.RequireRewardKind(row.NeedType);
      rules.RequireRewardKind(row.typeSubstrite);
    }
  }
}

// A pool grows by the name of its instances, so a list of another name would never find them again.
void CheckPools(Ref<Node> root, const std::string& file) {
  const TableRules rules(file);
  // Hidden::Include widens the search, so that a pool under a hidden node is not passed over.
  for (const Ref<Pool>& pool : root->GetAllInChildren<Pool>(Hidden::Include)) {
    for (const PoolBase::PoolClass& entry : pool->poolList) {
      // An empty slot counts as a wrong name, and the test before && also keeps name from being
      // read through null.
      const auto isNamedSo = [&entry](const Ref<Node>& object) {
        return object && object->name == entry.Name;
      };
      // all_of is true for an empty list, so an entry without instances passes.
      rules.Require(std::ranges::all_of(entry.Objects, isNamedSo),
                    "the pool's \"{}\" must all have that name", entry.Name);
    }
  }
}

KV_CONTENT_CHECK(&CheckPresence);
KV_CONTENT_CHECK(&CheckDialogues);
KV_CONTENT_CHECK(&CheckRulesAndTips);
KV_CONTENT_CHECK(&CheckSmallTables);
// Unlike the others, this check takes a root node and a file name, so the macro has to accept both
// signatures.
KV_CONTENT_CHECK(&CheckPools);

}  // namespace
}  // namespace karvoss
