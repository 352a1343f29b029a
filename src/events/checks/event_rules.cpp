// What the events' tables must meet for each event to be played to its end and its car to be earned.

#include "core/checks/table_rules.h"
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/config/rule_tables.h"
#include "core/helpers/helpers.h"
#include "events/halloween/gui_halloween_window_controller.h"
#include "events/panel/gui_events_controller.h"
#include "events/tournament/gui_boss_points_map.h"
#include "events/zovorevad/gui_zovorevad_window_controller.h"
#include "garage/cars.h"

namespace karvoss {
namespace {

using Row = SCRTasksRelations::TaskItem;

// Takes the most blueprints an event can give, which each caller works out from its own table, and
// compares them with the car's price.
void RequireCarWithinReach(const TableRules& rules, int car, int64_t blueprints) {
  rules.Require(CarConfig(car).CountBluePrint <= blueprints,
                "car {} needs {} blueprints, and the event gives {}", car, CarConfig(car).CountBluePrint,
                blueprints);
  rules.Require(!CarConfig(car).CarIsBoss,
                "car {} must not be a boss car, or the garage cannot show its blueprints", car);
}

void CheckHalloween() {
  const TableRules rules("CNFTasksHalloween");
  const SCRTasksRelations& table = *ConfigLoader::TaskHalloween();
  for (const Row& row : table.tasks) {
    // A mission that has an openBy must also be named in some row's openId. A mission 7 with an
    // openBy passes as soon as one list contains 7; a row with an empty openBy needs no such
    // entry.
    const bool isOpened = std::ranges::any_of(
        table.tasks, [&](const Row& other) { return std::ranges::count(other.openId, row.id) > 0; });
    rules.Require(row.openBy.empty() || isOpened, "no openId names mission {}", row.id);
  }
  const SCRGameConfig& game = *ConfigLoader::GameConfig();
  // The lower of the two limits decides how often the missions can be played. Five plays in seven
  // days with two KillBoss rows give 5 * 2 = 10 blueprints.
  const int nights = std::min(game.CountPlayMissionHalloween, game.DaysHalloweenEvent);
  RequireCarWithinReach(rules, Helpers::HALLOWEENEVENTCAR,
                        nights * std::ranges::count(table.tasks, TaskType::KillBoss, &Row::task));
}

void CheckTournament() {
  const TableRules rules("CNFTaskBossEvents");
  const auto& stages = SCRBossCarsEvents::Instance()->idsOpenEvents;
  int64_t missions = 0;
  for (int stage = 0; stage < std::ssize(stages); ++stage) {
    const std::vector<const Row*> rows = SCRBossCarsEvents::GetTaskFromLevel(stage);
    // Each mission counts as one blueprint, summed over the stages.
    missions += std::ssize(rows);
    rules.Require(!rows.empty(), "stage {} has no mission", stage);
    for (const Row* row : rows) {
      // Both fields are needed: the flag that limits the mission to one car, and the car that
      // belongs to this stage.
      rules.Require(row->onlyOneCar && row->needCar == stages[stage].car,
                    "mission {} must ask for car {} only", row->id, stages[stage].car);
    }
  }
  RequireCarWithinReach(rules, Helpers::BOSSEVENTCAR, missions);
}

void CheckZovorevad() {
  const TableRules rules("CNFTaskWasteland");
  const SCRZovorevadEventConfig& event = *SCRZovorevadEventConfig::Instance();
  const SCRTasksRelations& table = *ConfigLoader::TaskWestaland();
  const int aDay = event.countNeedToNextDayLevels;
  // The divisions by aDay below need it above 0, so the check ends here otherwise.
  if (!rules.Require(aDay > 0, "a day needs missions")) return;
  for (int position = 0; position < aDay; ++position) {
    rules.Require(table.Task(position), "there must be a mission {}, whose openBy serves every day",
                  position);
  }
  // Wins are numbered through the whole event, and split into a day and a place in it. With three
  // missions a day, win 7 is day 2, position 1.
  for (int win = 0; win < event.countNeedPlayMission; ++win) {
    const auto day = FindAllBy(table.tasks, &Row::idLocation, win / aDay);
    const int position = win % aDay;
    // The size is tested first, so a short day is reported and not read past its end. The row
    // found at a position must also carry that indexMission, so the order of the rows in the table
    // counts.
    rules.Require(position < std::ssize(day) && day[position]->indexMission == position,
                  "day {} lacks its mission {}", win / aDay, position);
  }
  rules.Require(event.openAfterMissionAfterTime <= event.openAfterMission,
                "the later opener would lock a running event");
  // Neither the wins the event asks for nor the days it lasts can be exceeded: three a day over
  // five days allow 15, but an event that asks for 12 gives 12.
  RequireCarWithinReach(rules, Helpers::ATOMCAR,
                        std::min(event.countNeedPlayMission, aDay * event.countEventPlayDay));
}

template <class Point>
void RequireOnePointEach(const TableRules& rules, Ref<Node> panel, const SCRTasksRelations& table) {
  // Hidden points count too, since a map need not be on show in the stored panel.
  const std::vector<Ref<Point>> points = panel->GetAllInChildren<Point>(Hidden::Include);
  for (const Row& row : table.tasks) {
    // Compares addresses, not ids: a point's Task must lead to the very row of this table, and a
    // loop over copies of the rows would match nothing. No point and two points both fail.
    rules.Require(std::ranges::count(points, &row, &Point::Task) == 1, "mission {} needs one point", row.id);
  }
}

void CheckPanel(Ref<Node> root, const std::string& file) {
  // The check receives other trees as well, and passes over those without the events controller.
  if (!root->Get<GUIEventsController>()) return;
  const TableRules rules(file);
  RequireOnePointEach<GUIHalloweenMapPointStandart>(rules, root, *ConfigLoader::TaskHalloween());
  RequireOnePointEach<GUIBossCarPoint>(rules, root, *ConfigLoader::TaskBossEvent());
  // Spare maps are allowed here, and spare points below; only too few are an error.
  rules.Require(root->GetAllInChildren<GUIBossPointsMap>(Hidden::Include).size() >=
                    SCRBossCarsEvents::Instance()->idsOpenEvents.size(),
                "each stage of the tournament needs a map");
  rules.Require(std::ssize(root->GetAllInChildren<GUIZovorevadPoint>(Hidden::Include)) >=
                    SCRZovorevadEventConfig::Instance()->countNeedToNextDayLevels,
                "each of a day's Zovorevad missions needs a point");
}

KV_CONTENT_CHECK(&CheckHalloween);
KV_CONTENT_CHECK(&CheckTournament);
KV_CONTENT_CHECK(&CheckZovorevad);
KV_CONTENT_CHECK(&CheckPanel);

}  // namespace
}  // namespace karvoss
