// Bakes one task table, with the scene and the level file of each of its missions. See docs/levels.md.
#include "bake/baker.h"
#include "bake/levels/level_file.h"
#include "bake/levels/level_scene.h"
#include "bake/levels/task_row.h"

namespace karvoss {
namespace {

class TableBaker {
 public:
  explicit TableBaker(BakeJob& job)
      : job_(job),
        enemies_(job.ReadJson("enemies/table.json")),
        rewardKinds_(job.ReadJson("../data/CNFRewardType.json")) {}

  void BakePart(const Json& part) {
    previousId_.reset();
    for (const Json& mission : part.At("missions").Items()) {
      Json whole = part.Or("defaults", Json::Object{});
      whole.Merge(mission);
      Within(whole.Or("name", whole.At("scene")).AsString(),
             [&] { BakeMission(MissionRecipe::FromJson(whole)); });
    }
  }

  const Json::Array& Rows() const { return rows_; }

 private:
  void BakeMission(const MissionRecipe& mission) {
    const Json look = job_.ReadJson(fmt::format("levels/looks/_{}.json", mission.look));
    look.AllowOnly({"row", "stage", "ground", "scatter", "pieces"});
    if (mission.hasTrack) {
      job_.Write(fmt::format("Levels/{}.scene.json", mission.scene),
                 WriteLevelScene(mission, look, enemies_).Dump());
    }
    if (mission.hasTrack && mission.entries > 0) {
      job_.Write(fmt::format("XMLInfo/EnemiesXML/{}.xml", mission.scene), WriteLevelFile(mission, enemies_));
    }
    if (!mission.row.Find("id")) return;
    rows_.push_back(WriteTaskRow(mission, look, rewardKinds_, previousId_));
    previousId_ = mission.row.At("id").AsInt();
  }

  BakeJob& job_;
  const EnemyRows enemies_;
  const Json rewardKinds_;
  Json::Array rows_;
  std::optional<int> previousId_;
};

void WriteTable(BakeJob& job, const Json& name, const Json::Array& rows) {
  const Json table = Json::Object{{"type", "SCRTasksRelations"}, {"tasks", rows}};
  job.Write(fmt::format("Config/CNF{}.json", name.AsString()), table.Dump(1));
}

void BakeLevels(BakeJob& job) {
  const Json recipe = job.Recipe();
  recipe.AllowOnly({"table", "gamePlus", "parts", "defaults", "missions"});
  TableBaker baker(job);
  if (recipe.Find("missions")) baker.BakePart(recipe);
  for (const Json parts = recipe.Or("parts", Json::Array{}); const Json& name : parts.Items()) {
    Within(name.AsString(),
           [&] { baker.BakePart(job.ReadJson(fmt::format("levels/{}.json", name.AsString()))); });
  }
  WriteTable(job, recipe.At("table"), baker.Rows());

  if (const Json* gamePlus = recipe.Find("gamePlus")) {
    Json::Array rows;
    for (const Json& row : baker.Rows()) rows.push_back(WithMoreCoins(row, gamePlus->At("coins").AsInt()));
    WriteTable(job, gamePlus->At("table"), rows);
  }
}

}  // namespace

KV_BAKER("levels", BakeLevels);

}  // namespace karvoss
