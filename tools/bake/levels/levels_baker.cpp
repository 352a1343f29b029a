// Bakes one task table, with the scene and the level file of each of its missions. See docs/levels.md.
#include "bake/baker.h"
#include "bake/levels/level_file.h"
#include "bake/levels/level_scene.h"
#include "bake/levels/task_row.h"

namespace karvoss {
namespace {

// The second campaign drives the same scenes, against enemies of its own levels, for more coins.
struct GamePlus {
  std::string table;
  int coinFactor = 1;
  Json levels;  // For each level of the first campaign.
  Json amounts;
  Json carSupp;

  static GamePlus FromJson(const Json& json) {
    json.AllowOnly({"table", "coins", "levels", "amounts", "carSupp"});
    return {json.At("table").AsString(), json.At("coins").AsInt(), json.At("levels"), json.At("amounts"),
            json.At("carSupp")};
  }
};

// A giver offers the first of their open missions in table order. Those that stay on offer after a win
// therefore come last, or they would hide the story.
int OfferRank(const Json& row) {
  const std::string task = row.Or("task", "").AsString();
  return task == "DeatchMatch" ? 2 : task == "RescueFriend" || task == "TheftAuto" ? 1 : 0;
}

class TableBaker {
 public:
  explicit TableBaker(BakeJob& job)
      : job_(job),
        enemies_(job.ReadJson("enemies/table.json")),
        rewardKinds_(job.ReadJson("../data/CNFRewardType.json")) {}

  void Bake(const Json& recipe) {
    recipe.AllowOnly({"table", "gamePlus", "parts", "defaults", "missions"});
    if (const Json* gamePlus = recipe.Find("gamePlus")) gamePlus_ = GamePlus::FromJson(*gamePlus);
    if (recipe.Find("missions")) BakePart(recipe);
    for (const Json parts = recipe.Or("parts", Json::Array{}); const Json& name : parts.Items()) {
      Within(name.AsString(),
             [&] { BakePart(job_.ReadJson(fmt::format("levels/{}.json", name.AsString()))); });
    }
    WriteTable(recipe.At("table").AsString(), rows_);
    if (gamePlus_) WriteTable(gamePlus_->table, gamePlusRows_);
  }

 private:
  void BakePart(const Json& part) {
    previousId_.reset();
    for (const Json& mission : part.At("missions").Items()) {
      Json whole = part.Or("defaults", Json::Object{});
      whole.Merge(mission);
      Within(whole.Or("name", whole.At("scene")).AsString(),
             [&] { BakeMission(MissionRecipe::FromJson(whole)); });
    }
  }

  // In "Pans+Tournament", the second look's scattered props are the first's dressing for an event: they stand
  // only when the mission is played as one.
  Json ReadLook(const std::string& names) {
    const size_t plus = names.rfind('+');
    if (plus == std::string::npos) return job_.ReadJson(fmt::format("levels/looks/_{}.json", names));
    Json look = ReadLook(names.substr(0, plus));
    const Json dressing = ReadLook(names.substr(plus + 1));
    if (!look.Find("dressing")) look.Set("dressing", Json::Array{});
    std::ranges::copy(dressing.At("scatter").Items(), std::back_inserter(look.Find("dressing")->Items()));
    return look;
  }

  void BakeMission(const MissionRecipe& mission) {
    const Json look = ReadLook(mission.look);
    look.AllowOnly({"row", "stage", "ground", "scatter", "dressing", "pieces"});
    if (mission.hasTrack) {
      job_.Write(fmt::format("Levels/{}.scene.json", mission.scene),
                 WriteLevelScene(mission, look, enemies_).Dump());
    }
    if (!mission.row.Find("id")) return;
    if (mission.hasTrack) WriteFile(mission.scene, mission);
    rows_.push_back(WriteTaskRow(mission, look, rewardKinds_, previousId_));
    if (gamePlus_) BakeGamePlus(mission, look);
    previousId_ = mission.row.At("id").AsInt();
  }

  void BakeGamePlus(MissionRecipe mission, const Json& look) {
    const std::string file = mission.scene + "_plus";
    mission.level = gamePlus_->levels.At(mission.level - 1).AsInt();
    mission.row.Set("xmlLoad", file);
    mission.amounts.Merge(gamePlus_->amounts);
    if (mission.row.Find("carSupp")) mission.row.Set("carSupp", gamePlus_->carSupp);
    WriteFile(file, mission);
    gamePlusRows_.push_back(
        WithMoreCoins(WriteTaskRow(mission, look, rewardKinds_, previousId_), gamePlus_->coinFactor));
  }

  void WriteFile(const std::string& name, const MissionRecipe& mission) {
    job_.Write(fmt::format("XMLInfo/EnemiesXML/{}.xml", name), WriteLevelFile(mission, enemies_));
  }

  void WriteTable(const std::string& name, Json::Array rows) {
    std::ranges::stable_sort(rows, {}, OfferRank);
    const Json table = Json::Object{{"type", "SCRTasksRelations"}, {"tasks", rows}};
    job_.Write(fmt::format("Config/CNF{}.json", name), table.Dump(1));
  }

  BakeJob& job_;
  const EnemyRows enemies_;
  const Json rewardKinds_;
  std::optional<GamePlus> gamePlus_;
  Json::Array rows_;
  Json::Array gamePlusRows_;
  std::optional<int> previousId_;
};

void BakeLevels(BakeJob& job) { TableBaker(job).Bake(job.Recipe()); }

}  // namespace

KV_BAKER("levels", BakeLevels);

}  // namespace karvoss
