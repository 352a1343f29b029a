/*
 * Writes event tables that each break a rule and expects the content checks to report every listed
 * fault.
 */
#include "events/events_test.h"
#include "platform/resources/content_checks.h"

namespace karvoss {
namespace {

TEST_F(EventsTest, TablesThatWouldStrandThePlayerAreReported) {
  WriteContent("Config/CNFBossCarsEvents.json",
               R"({"type": "SCRBossCarsEvents", "idsOpenEvents": [{"id": 7, "car": 6}]})");
  // At three missions a day, 45 fill days 0 to 14, so the 46th would be mission 0 of day 15.
  WriteContent("Config/CNFZovorevadEventConfig.json",
               R"({"type": "SCRZovorevadEventConfig", "countNeedPlayMission": 46,
      "timeOpenEvent": {"day": 1, "month": 1, "year": 2026}})");
  WriteContent("Config/CNFMineConfig.json", R"({"type": "SCRMineConfig", "items": [{"id": 0}]})");
  // The only task is an upgrade, and no row of the Complete kind rewards the day, which accounts
  // for the last two messages.
  WriteContent("Config/CNFWeekMission.json", R"({"type": "SCRDailyMissionSevenDay", "days": {"missions": [
      {"typeTask": "Upgrade", "countMission": 1, "rewards": 1, "needValue": 1, "description": "dayMission.Upgrade"}]}})");
  for (const char* fault :
       {"mission 2000 must ask for car 6", "mission 2001 must ask", "mission 2002 must ask", "car 11 needs",
        "day 15 lacks its mission 0", "mine 0 holds nothing",
        "MinesWindow.template.json: each mine needs a tab", "CrossMenu.scene.json: each mine needs a tab",
        "Upgrade runs out", "there is no Complete row"}) {
    // Errors are announced before the checks run, since that is when they are reported.
    ExpectError(fault);
  }
  ContentChecks::Run();
}

}  // namespace
}  // namespace karvoss
