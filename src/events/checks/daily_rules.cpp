// What the windows of the chest, the day missions and the mines need of their tables.

#include "core/checks/table_rules.h"
#include "core/config/config_loader.h"
#include "core/config/daily_tables.h"
#include "core/config/mine_tables.h"
#include "events/chest/reward_cards.h"
#include "events/mines/gui_mine_tab.h"

namespace karvoss {
namespace {

using DayMission = SCRDailyMission::DailyMission;
using Kind = SCRDailyMission::eTypeTask;

constexpr size_t kChests = 3;
// These kinds need a substitute from the change rules, which CheckKinds tests.
constexpr std::array kKindsThatRunOut{Kind::BoxOpenWood, Kind::BoxOpenSilver, Kind::BoxOpenGold,
                                      Kind::Upgrade,     Kind::KillBoss,      Kind::WinConvoi};

void CheckBoxes() {
  for (const auto& day : ConfigLoader::DailyRewardNew()->listRewards) {
    const TableRules rules(fmt::format("CNFBoxDayliRewards, day {}", day.day));
    for (const auto* box : {&day.boxder, &day.boxsilver, &day.boxgold}) {
      // The chest window draws a number over its chests and reads the card at that index, so a
      // list that is too short would leave some draws without a card.
      rules.Require(box->size() == kChests, "a box needs one card for each of the {} chests", kChests);
      for (const auto& card : *box) {
        rules.Require(RewardCard{card.reward}.Kind().has_value(), "a chest cannot pay \"{}\"", card.reward);
      }
    }
  }
}

// Counters go by kind, so two rows of one kind would share their progress.
void CheckKinds(const TableRules& rules, const std::vector<DayMission>& missions) {
  std::set<Kind> counted;
  // Inserting a kind already in the set fails, so the second row of a kind is the one reported.
  const auto claim = [&](Kind kind) {
    rules.Require(counted.insert(kind).second, "{} is counted twice", EnumName(kind));
  };
  for (const DayMission& mission : missions) {
    claim(mission.typeTask);
    rules.Require(!mission.HasExactorOrFb(), "{} cannot be done", EnumName(mission.typeTask));
    if (std::ranges::count(kKindsThatRunOut, mission.typeTask) == 0) continue;
    // Asks MissionChange itself for the substitute, so the rule is tested by its result: the kind
    // must differ, and no needed amount may be 0.
    const DayMission substitute = ConfigLoader::WeekMission()->MissionChange(mission);
    if (rules.Require(
            substitute.typeTask != mission.typeTask && std::ranges::count(substitute.needValue, 0) == 0,
            "{} runs out, and needs a change rule with a factor of 1 or more", EnumName(mission.typeTask))) {
      // The substitute needs a counter of its own as well. It is claimed only when sound, since an
      // unchanged kind would also be reported as counted twice.
      claim(substitute.typeTask);
    }
  }
}

void CheckWeek() {
  for (int day = 0; const auto& plan : ConfigLoader::WeekMission()->days) {
    // The day is counted up here, ahead of the early continue below, so the numbers in the
    // messages stay right.
    const TableRules rules(fmt::format("CNFWeekMission, day {}", day++));
    CheckKinds(rules, plan.missions);
    rules.Require(!FindBy(plan.missions, &DayMission::rewardType, PrizeKind::BluePrint3),
                  "BluePrint3 pays nothing");
    const auto reward = FindBy(plan.missions, &DayMission::typeTask, Kind::Complete);
    // The rows below read the reward, so a day without one goes no further.
    if (!rules.Require(reward, "there is no Complete row")) continue;
    rules.Require(reward->rewardType == PrizeKind::BluePrint4, "the day reward must be BluePrint4");
    // The Complete row is itself among the missions and cannot count towards its own goal: with
    // six rows it may ask for five at most.
    rules.Require(reward->needValue.at(0) < std::ssize(plan.missions),
                  "the day reward asks for more missions than there are");
  }
}

void CheckMines() {
  const TableRules rules("CNFMineConfig");
  for (int id = 0; const SCRMineConfig::MineItem& mine : SCRMineConfig::Instance()->items) {
    // Each id must equal the row's position; the counter moves on whether or not the rule holds.
    rules.Require(mine.id == id++, "the ids must run from 0");
    rules.Require(mine.bank >= 1, "mine {} holds nothing", mine.id);
  }
}

void CheckMineTabs(Ref<Node> root, const std::string& file) {
  const size_t tabs = root->GetAllInChildren<GUIMineTab>(Hidden::Include).size();
  // The check is for files that hold mine tabs; one without tabs passes.
  TableRules(file).Require(tabs == 0 || tabs == SCRMineConfig::Instance()->items.size(),
                           "each mine needs a tab");
}

KV_CONTENT_CHECK(&CheckBoxes);
KV_CONTENT_CHECK(&CheckWeek);
KV_CONTENT_CHECK(&CheckMines);
// Unlike the three table checks, this one is handed a node tree and the name of its file.
KV_CONTENT_CHECK(&CheckMineTabs);

}  // namespace
}  // namespace karvoss
