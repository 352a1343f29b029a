/*
 * Checks which reminders the game leaves behind when it loses focus, and for when. A fake notifier
 * keeps what is scheduled, and the tests compare the delays in seconds on each channel. The clock
 * is set to fixed local times two hours ahead of UTC, because some rules follow the local morning
 * and others the UTC day.
 */
#include "core/config/config_loader.h"
#include "core/config/tasks_relations.h"
#include "core/save/game_mission.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/app/application.h"
#include "platform/services/notifier.h"
#include "platform/time/clock.h"
#include "services/notification_wrapper.h"
#include "services/services_test.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Delays = std::vector<int>;

constexpr int kHour = 3600;

struct FakeNotifier : Notifier {
  void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
  int Schedule(const Notification& notification) override {
    // A channel has to be registered before anything is scheduled on it.
    EXPECT_TRUE(channels.contains(notification.channel));
    EXPECT_NE(notification.text, "");
    pending.push_back(notification);
    return 0;
  }
  void Cancel(int) override {}
  void CancelAll() override { pending.clear(); }

  std::set<std::string> channels;
  std::vector<Notification> pending;
};

class RemindersTest : public ServicesTest {
 protected:
  RemindersTest() {
    // Comes before Boot, so that the channels are registered with this notifier.
    Services::Replace<Notifier>(notifier_);
    Boot();
    SetLocalTime(12, 0);
  }

  // Two hours ahead of UTC.
  static void SetLocalTime(int hour, int minute) {
    // The simulated clock takes UTC, so local noon is passed on as 10:00.
    Clock::Simulate(DateTime(2026, 3, 10, hour, minute).AddHours(-2), TimeSpan::FromHours(2));
  }
  static DateTime In(double seconds) { return Clock::UtcNow().AddSeconds(seconds); }

  Delays Pending(int channel) const {
    Delays delays;
    for (const Notification& notification : notifier_->pending) {
      if (notification.channel != fmt::format("channel{}", channel)) continue;
      // Fire times are local, so they are measured against the local clock. The cast drops
      // fractions of a second.
      delays.push_back(static_cast<int>((notification.fireTime - Clock::LocalNow()).TotalSeconds()));
    }
    return delays;
  }

  Delays OnLosingFocus(int channel) const {
    // Gaining focus first clears the earlier reminders and makes the loss a real change, so a test
    // can call this repeatedly.
    Application::SetFocus(true);
    Application::SetFocus(false);
    return Pending(channel);
  }

  std::shared_ptr<FakeNotifier> notifier_ = std::make_shared<FakeNotifier>();
};

TEST_F(RemindersTest, ANewPlayerGetsOnlyTheBossAndTheChestAndFocusCancelsThem) {
  // Both fall on ten in the morning: from noon, 22 hours lead to tomorrow and 46 to the day after.
  EXPECT_THAT(OnLosingFocus(4), ElementsAre(46 * kHour));
  EXPECT_THAT(Pending(2), ElementsAre(22 * kHour));
  EXPECT_EQ(notifier_->pending.size(), 2u);
  Application::SetFocus(true);
  EXPECT_THAT(notifier_->pending, IsEmpty());
}

TEST_F(RemindersTest, ALowTankRemindsWhenItWillBeFull) {
  ProgressCokies::progressGame().countFuel = 11;
  EXPECT_THAT(OnLosingFocus(0), IsEmpty());
  const Ref<GlobalGame> game = GlobalGame::Instance();
  game->maxCapacity = 25;
  // Takes the tank from 11 to 10 of 25, so 15 units are missing. After 110 of the 150 seconds for
  // the first one, 40 are left, and 14 full waits follow: 40 + 2100 = 2140.
  game->SetFuel(-1, "Test", "Test");
  RunFrames(110, 1);
  ASSERT_EQ(game->Cooldown(), 150);
  EXPECT_THAT(OnLosingFocus(0), ElementsAre(40 + 150 * 14));
}

TEST_F(RemindersTest, AWaitingBossAddsASecondReminder) {
  const auto& tasks = ConfigLoader::TaskRelations()->tasks;
  const auto boss = ProgressCokies::levels().GetLevelByID(
      FindBy(tasks, &SCRTasksRelations::TaskItem::task, TaskType::KillBoss)->id);
  boss->activatedLevel = true;
  EXPECT_THAT(OnLosingFocus(4), ElementsAre(46 * kHour, 2 * kHour));
  // A beaten boss no longer waits, so only the general reminder remains.
  boss->won = true;
  EXPECT_THAT(OnLosingFocus(4), ElementsAre(46 * kHour));
}

TEST_F(RemindersTest, ChestsFollowTheLocalMorningAndTheUtcDay) {
  struct Case {
    int hour, minute, opened, nextIn;
    Delays first, next;
  };
  // The first chest is announced for the next 10:00 local time, or for tomorrow's once one was
  // opened: from 9:00 that is 25 hours. The next chest is announced when it is due, or after 600
  // seconds if that has passed, but not after three. In the last row 1:00 is 23:00 UTC, so a chest
  // due in two hours belongs to the next UTC day and gets no reminder.
  const Case cases[] = {
      {9, 30, 0, 0, {1800}, {}},
      {10, 0, 0, 0, {24 * kHour}, {}},
      {9, 0, 1, kHour, {25 * kHour}, {kHour}},
      {9, 0, 2, -5, {25 * kHour}, {600}},
      {9, 0, 3, kHour, {25 * kHour}, {}},
      {1, 0, 1, 2 * kHour, {33 * kHour}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    SetLocalTime(each.hour, each.minute);
    ProgressCokies::gamesMission().countOpenBox = each.opened;
    ProgressCokies::gamesMission().openNextBox = In(each.nextIn);
    EXPECT_EQ(OnLosingFocus(2), each.first);
    EXPECT_EQ(Pending(3), each.next);
  }
}

TEST_F(RemindersTest, TheFirstUpgradeAndCarButTheLastMineCount) {
  using Timer = ProgressCokies::Shop::TimersUpgrade;
  ProgressCokies::Shop& shop = ProgressCokies::shop();
  // The ready timer and the negative one are passed over, which leaves 1200.5 as the soonest. The
  // half seconds show the rounding: this one comes out as 1200, the car's 300.5 below as 301.
  for (const auto& [seconds, ready] :
       {std::pair{1800.f, false}, {1200.5f, false}, {60.f, true}, {-1.f, false}}) {
    shop.upgrades.push_back(
        std::make_shared<Timer>(Timer{.ready = ready, .timerStart = In(0), .totalTime = seconds}));
  }
  shop.cars[1] = {.building = true, .constructTime = In(900)};
  shop.cars[2] = {.building = true, .constructTime = In(300.5)};
  shop.cars[3] = {.building = false, .constructTime = In(10)};
  // Seven hours from now is ten hours after the pickup at mine 1. Mine 0 would be due in three by
  // the same count, so the later one wins, and the closed mine 2 is left out.
  for (const auto& [id, hoursAgo, open] : {std::tuple{0, 7, true}, {1, 3, true}, {2, 1, false}}) {
    ProgressCokies::Mines().GetMine(id)->isOpen = open;
    ProgressCokies::Mines().GetMine(id)->lastPickup = In(-hoursAgo * kHour);
  }
  EXPECT_THAT(OnLosingFocus(1), ElementsAre(1200));
  EXPECT_THAT(Pending(5), ElementsAre(301));
  EXPECT_THAT(Pending(13), ElementsAre(7 * kHour));
}

TEST_F(RemindersTest, TheOfferAndTheSpecialCarRemindOnRequest) {
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  progress.ActiveMegapacks = {false, true};
  progress.TimeCloseMegaPack = {{}, In(420)};
  NotificationWrapper::Instance()->SetNotificationTimeMegapacksMinut();
  NotificationWrapper::Instance()->SetNotificationTimeMegapacks();
  // Both calls together leave one reminder, 300 seconds before the pack closes: 420 - 300 = 120.
  EXPECT_THAT(Pending(7), ElementsAre(120));

  progress.countFuel = 0;
  for (const int wait : {10, 5000}) {
    ProgressCokies::shop().cars.at(5) = {.bought = true, .isSpecialCar = true, .timeNextPlay = In(wait)};
    NotificationWrapper::Instance()->BossCarNotification();
  }
  // The wait of ten seconds leaves no reminder behind.
  EXPECT_THAT(Pending(8), ElementsAre(5000));
}

}  // namespace
}  // namespace karvoss
