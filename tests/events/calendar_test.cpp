/*
 * Moves a simulated clock, with a chosen time zone, across the borders of the seasonal events and
 * checks when they open, shut and end. The fixture writes its own Halloween and spring dates, and
 * the tests set up wins and purchases straight in the saved records. One test compares upgrade
 * prices instead of dates, and the last reads the season from which decorations are active.
 */
#include "core/config/config_loader.h"
#include "core/config/event_tables.h"
#include "core/helpers/helpers.h"
#include "core/save/halloween_event_mission.h"
#include "events/events_test.h"
#include "events/halloween/halloween_rules.h"
#include "events/zovorevad/zovorevad_rules.h"
#include "garage/cars.h"

namespace karvoss {
namespace {

class Calendar : public EventsTest {
 protected:
  Calendar() {
    WriteContent("Config/CNFHalloweenEvent.json",
                 R"({"type": "SCRHalloweenEventStart", "idMissionOpen": 1, "_dateTime": "2026-11-07"})");
    WriteContent("Config/CNFSpringEvent.json",
                 R"({"type": "SCRSpringEvent", "_dataDeactivate": "2027-02-01"})");
  }

  static void Win(int id) {
    const auto mission = Save::levels().GetLevelByID(id);
    mission->won = mission->isOpen = true;
  }

  // The text is UTC and the offset only shifts the player's local time, so a test can tell which
  // of the two a rule goes by.
  static void SetTime(std::string_view utc, double zoneHours = 0) {
    Clock::Simulate(DateTime::Parse(utc), TimeSpan::FromHours(zoneHours));
  }
};

TEST_F(Calendar, HalloweenOpensByWinsInSeasonAndByItsMissionAfterwards) {
  Win(1);
  // In this zone it is already 7 November, yet the event is shut. At the next moment the local
  // date is still the 6th and it is open, so the UTC date decides.
  SetTime("2026-11-06 23:59", 12);
  EXPECT_FALSE(HalloweenRules::IsOpen());
  SetTime("2026-11-07 00:00", -12);
  EXPECT_TRUE(HalloweenRules::IsOpen());
}

TEST_F(Calendar, HalloweenRunsTenUtcDaysFromTheFirstLook) {
  Win(1);
  // Locally it is 2 May already, but the ten days count from 1 May in UTC and so include all of 10
  // May.
  SetTime("2030-05-01 15:00", 11);
  HalloweenRules::Begin();
  EXPECT_EQ(HalloweenRules::DaysLeft(), 9);
  SetTime("2030-05-10 23:59", 11);
  // A second call must not restart the run: ten days from 10 May would still be open on 12 May.
  HalloweenRules::Begin();
  EXPECT_TRUE(HalloweenRules::IsOpen());

  // With nights unplayed it is shut, yet has not ended.
  SetTime("2030-05-12 00:01", 11);
  EXPECT_FALSE(HalloweenRules::IsOpen());
  EXPECT_FALSE(HalloweenRules::HasEnded());
  Save::HalloweenEvent().playDayEvent = 6;
  EXPECT_TRUE(HalloweenRules::HasEnded());
}

TEST_F(Calendar, ZovorevadShutsAtTheHourItBeganAndEndsThatMidnight) {
  Win(SCRZovorevadEventConfig::Instance()->openAfterMission);
  // It is 18:00 local time. Thirty days later the event shuts at the same hour, and it ends at
  // 15:00 UTC, which is local midnight.
  SetTime("2030-05-01 09:00", 9);
  ZovorevadRules::Begin();
  const struct {
    const char* utc;
    bool open;
    bool ended;
  } moments[] = {{"2030-05-31 08:59", true, false},
                 {"2030-05-31 09:01", false, false},
                 {"2030-05-31 15:00", false, true}};
  for (const auto& moment : moments) {
    SetTime(moment.utc, 9);
    EXPECT_EQ(ZovorevadRules::IsOpen(), moment.open) << moment.utc;
    EXPECT_EQ(ZovorevadRules::HasEnded(), moment.ended) << moment.utc;
  }
}

TEST_F(Calendar, ZovorevadMovesOnOnlyAfterAFullSetOfWins) {
  ZovorevadRules::Begin();
  // Three wins make a day: 44 / 3 gives 14 and 45 / 3 gives 15. Two wins stay on day 0 although a
  // day has passed. The offer shrinks to 1 at 44 wins and to 0 at 45.
  for (const auto [wins, day, offered] : {std::tuple{2, 0, 3}, {3, 1, 3}, {44, 14, 1}, {45, 15, 0}}) {
    Save::progressGame().wonZovorevadMission = wins;
    Clock::Advance(TimeSpan::FromDays(1));
    ZovorevadRules::CheckInitialization();
    EXPECT_EQ(Save::progressGame().dayPlayZovorevad, day) << wins;
    EXPECT_EQ(ZovorevadRules::MissionsToday(), offered) << wins;
  }
}

// As the garage prices it; the look-up of the car before it would offer an upgrade that the garage refuses.
TEST_F(Calendar, ZovorevadsUpgradeMarkerGoesByItsOwnCarsPrices) {
  const CarStat& armor = *CarStat::Find("Armor");
  const StepPrice price = StepPrice::Of(Helpers::ATOMCAR, armor);
  const StepPrice before = StepPrice::Of(Helpers::ATOMCAR - 1, armor);
  ASSERT_EQ(price.currency, before.currency);
  ASSERT_NE(price.money, before.money) << "only a step of another price tells the two apart";
  int& purse = price.IsInCoins() ? Save::shop().money : Save::shop().premMoney;
  // Enough blueprints for either price, so that money alone decides.
  armor.Blueprints() = std::max(price.blueprints, before.blueprints);
  purse = price.money - 1;
  EXPECT_FALSE(ZovorevadRules::CarHasUpgrade());
  ++purse;
  EXPECT_TRUE(ZovorevadRules::CarHasUpgrade());
  Append(Save::shop().upgrades, {.car = Helpers::ATOMCAR, .key = "Armor"});
  EXPECT_FALSE(ZovorevadRules::CarHasUpgrade());
}

TEST_F(Calendar, DecorationsFollowTheirSeasons) {
  const auto shown = [](std::string_view utc) {
    // The template is built anew for each date, and the names come in child order, each followed
    // by a space.
    SetTime(utc);
    std::string names;
    for (const Ref<Node>& child : Build(R"({"template": "Events/Seasons"})")->Children()) {
      if (child->IsActive()) names += child->name + " ";
    }
    return names;
  };
  EXPECT_EQ(shown("2026-11-06 23:00"), "Pumpkins Snowman ");
  EXPECT_EQ(shown("2026-11-07 00:00"), "Snowman ");
  EXPECT_EQ(shown("2027-02-01 00:00"), "Flowers ");
  Save::progressGame().PlayGamePlus = true;
  EXPECT_EQ(shown("2026-12-24 00:00"), "");
}

}  // namespace
}  // namespace karvoss
