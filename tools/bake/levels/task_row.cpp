/*
 * Builds a mission's table row in layers: values derived from its name and id, then the look's
 * row, then the recipe's own row. Only after these merges are the short reward texts expanded and
 * the car paths marked, because both may come from either layer. The coin multiplier works on a
 * finished row, since it needs rewards that are already objects.
 */
#include "bake/levels/task_row.h"

#include "platform/text/phrase.h"

namespace karvoss {
namespace {

constexpr const char* kRewardLists[] = {"rewards", "rewardSubstitute", "rewardInSalon"};
constexpr const char* kCarMembers[] = {"carSupp", "TheftAutoStartCar", "TheftAutoNextCar"};

// "Money 200", for the box of that step.
Json ExpandReward(const std::string& text, int step, const Json& rewardKinds) {
  Phrase phrase(text);
  const std::string kind = phrase.Take();
  // Each entry is taken by copy, so filling it in leaves the table of kinds unchanged for the next
  // reward.
  for (Json reward : rewardKinds.At("RewardList").Items()) {
    if (reward.At("TypeReward").AsString() != kind) continue;
    reward.Set("StartValues", step);
    reward.Set("Suma", TruncateToInt(phrase.TakeNumber()));
    return reward;
  }
  throw Failure("there is no kind of reward \"{}\"", kind);
}

void ExpandRewards(Json& row, const Json& rewardKinds) {
  for (const char* name : kRewardLists) {
    Json* list = row.Find(name);
    if (!list) continue;
    int step = 0;
    // Steps count from 1 within each list, so the second reward gets StartValues 2.
    for (Json& reward : list->Items()) reward = ExpandReward(reward.AsString(), ++step, rewardKinds);
  }
}

// Handles a single path or nested lists of them. An empty path stays empty and gets no mark.
void MarkAsTemplates(Json& paths) {
  if (paths.IsArray()) {
    for (Json& path : paths.Items()) MarkAsTemplates(path);
  } else if (!paths.AsString().empty()) {
    paths = "@" + paths.AsString();
  }
}

}  // namespace

Json WriteTaskRow(const MissionRecipe& mission, const Json& look, const Json& rewardKinds,
                  std::optional<int> previousId) {
  // An id of 4 gives the number 5, while the row keeps the id itself.
  const int number = mission.row.At("id").AsInt() + 1;
  const std::string texts = "Mission." + mission.row.At("name").AsString();
  Json row = Json::Object{{"realNameMission", texts + ".Title"},
                          {"dialog", texts + ".Offer"},
                          {"rewardDialog", texts + ".Thanks"},
                          {"indexMission", number},
                          {"indexMapNumber", std::to_string(number)},
                          {"sceneLoad", mission.scene},
                          {"xmlLoad", mission.scene}};
  // Set before the merges, so that a recipe's own value can replace it.
  if (previousId) row.Set("openBy", Json::Array{*previousId});
  row.Merge(look.At("row"));
  row.Merge(mission.row);
  ExpandRewards(row, rewardKinds);
  for (const char* name : kCarMembers) {
    if (Json* paths = row.Find(name)) MarkAsTemplates(*paths);
  }
  return row;
}

Json WithMoreCoins(Json row, int factor) {
  for (const char* name : kRewardLists) {
    Json* list = row.Find(name);
    if (!list) continue;
    for (Json& reward : list->Items()) {
      if (reward.At("TypeReward").AsString() == "Money")
        reward.Set("Suma", reward.At("Suma").AsInt() * factor);
    }
  }
  return row;
}

}  // namespace karvoss
