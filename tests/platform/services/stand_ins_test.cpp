/*
 * Runs the local versions of the platform's services: advertisements, scores, saved games,
 * analytics, reminders and opening addresses. Calls go through Services::Get, and results come
 * back as callbacks, as log lines or as files in the profile, often one frame later, so RunFrames
 * comes before the check. The fixtures collect log messages or advertisement events in the order
 * they arrive.
 */
#include "platform/input/input.h"
#include "platform/scene/search.h"
#include "platform/services/ad_network.h"
#include "platform/services/desktop.h"
#include "platform/services/games_service.h"
#include "platform/services/local/analytics_file.h"
#include "platform/services/local/service_screen.h"
#include "platform/services/notifier.h"
#include "platform/services/saved_games.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/time/clock.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A missing file reads as empty text, so a check fails with a message instead of reading an empty
// optional.
std::string ProfileText(const char* name) { return ReadWholeFile(Profile::File(name)).value_or(""); }

class StandInsTest : public SceneTest {
 protected:
  // Declared before the listener that writes to it, so it is destroyed after it.
  std::string log_;
  LogListener hearing_{[this](const LogEntry& entry) { log_ += entry.message + '\n'; }};
};

// The fixture is itself the network's listener and turns each callback into a word, so one list
// shows both which came and in what order.
class PlaceholderTest : public SceneTest, public AdNetwork::Listener {
 protected:
  PlaceholderTest() { Services::Get<AdNetwork>().SetListener(this); }

  void OnRewarded() override { events_.push_back("reward"); }
  void OnRewardedClosed() override { events_.push_back("closed"); }
  void OnRewardedShowFailed() override { events_.push_back("failed"); }
  void OnInterstitialClosed() override { events_.push_back("interstitial"); }
  void OnInterstitialLoadFailed() override { events_.push_back("no interstitial"); }
  void OnCredited(const std::map<std::string, std::string>&) override { events_.push_back("credits"); }

  std::vector<std::string> events_;
};

TEST_F(PlaceholderTest, AVideoRunsOnRealTimeKeepsTheKeysAndRewardsBeforeItCloses) {
  // With game time stopped, the video can only end by real time.
  Time::SetScale(0);
  Services::Get<AdNetwork>().ShowRewarded();
  InputFeed::KeyDown(Key::Escape);
  RunFrames(1);
  // The video's screen keeps the key from the game. It is never released, so it reads as held once
  // the screen has gone.
  EXPECT_FALSE(Input::KeyPressed(Key::Escape));
  RunFor(4);
  // Still running after 4 seconds and over by 6, with the reward first.
  EXPECT_THAT(events_, ElementsAre());
  RunFor(2);
  EXPECT_THAT(events_, ElementsAre("reward", "closed"));
  EXPECT_FALSE(FindFirst<ServiceScreen>());
  EXPECT_TRUE(Input::KeyHeld(Key::Escape));
}

TEST_F(PlaceholderTest, ASkippedVideoOnlyClosesAndTheOfferWallCreditsNothing) {
  Services::Get<AdNetwork>().ShowRewarded();
  FindFirst<ServiceScreen>()->Close();
  Services::Get<AdNetwork>().ShowOfferWall();
  Services::Get<AdNetwork>().RequestCredits();
  RunFor(10);
  EXPECT_THAT(events_, ElementsAre("closed"));
}

TEST_F(StandInsTest, TheGamesServiceKeepsTheBestAcrossRestarts) {
  GamesService& games = Services::Get<GamesService>();
  // Reported before signing in, so this 99 must not turn up as the best.
  games.ReportScore("board.kills", 99);
  games.SignIn([](bool) {});
  // The sign-in is answered in a later frame, not within the call.
  EXPECT_FALSE(games.IsSignedIn());
  RunFrames(1);
  games.ReportScore("board.kills", 30);
  // The lower 20 does not replace 30.
  games.ReportScore("board.kills", 20);
  games.IncrementTo("award.roadRoller", 400);
  Restart();

  std::vector<ScoreRow> rows;
  // The service is fetched again after the restart, so the row can only come from what was stored.
  Services::Get<GamesService>().LoadScores("board.kills", ScoreRange::Top, 20,
                                           [&](const auto& loaded) { rows = loaded; });
  RunFrames(1);
  EXPECT_THAT(rows, ElementsAre(testing::FieldsAre("local", 30, 1)));
  EXPECT_THAT(ProfileText("games.json"), HasSubstr(R"("award.roadRoller": 10)"));
}

TEST_F(StandInsTest, ASavedGameReadsAsItsLastCommitAndADamagedOneIsSetAside) {
  SavedGames& games = Services::Get<SavedGames>();
  const auto read = [&] {
    // Stays as it is if no answer comes within a frame, which sets that case apart from an empty
    // save without an error.
    std::string result = "no answer";
    games.Read({"kv"}, [&](const std::string& error, const std::string& bytes) { result = error + bytes; });
    RunFrames(1);
    return result;
  };
  EXPECT_EQ(read(), "");
  // Both commits are made before any frame runs, and the later one counts. Its quotes, line break
  // and non-ASCII letter must come through the JSON file unchanged.
  for (const char* bytes : {"<a>first</a>", "<a>\"señal\"\n</a>"})
    games.Commit({"kv"}, {bytes, 7}, [](const auto&) {});
  EXPECT_EQ(read(), "<a>\"señal\"\n</a>");

  WriteFileAtomically(Profile::File("cloud/kv.json"), "{half");
  // A file that cannot be parsed reads as no save, and its text is moved aside instead of being
  // lost.
  EXPECT_EQ(read(), "");
  EXPECT_EQ(ProfileText("cloud/kv.damaged"), "{half");
}

TEST_F(StandInsTest, TheAnalyticsFileStaysBoundedAndHoldsNoKey) {
  AnalyticsSink& analytics = Services::Get<AnalyticsSink>();
  analytics.Start("SECRETKEY");
  analytics.LogEvent("First", {});
  EXPECT_THAT(ProfileText("analytics.log") + log_, Not(HasSubstr("SECRETKEY")));
  // The values alone come to 500,000 characters, and the last event must still be in the current
  // file.
  for (int i = 0; i < 500; ++i) analytics.LogEvent("Filler", {{std::to_string(i), std::string(1000, 'x')}});
  EXPECT_LE(ProfileText("analytics.log").size(), AnalyticsFile::kLargestFile);
  EXPECT_LE(ProfileText("analytics.old.log").size(), AnalyticsFile::kLargestFile);
  EXPECT_THAT(ProfileText("analytics.log"), HasSubstr("\"499\""));
}

TEST_F(StandInsTest, AReminderIsListedUntilItFiresOrIsCancelled) {
  Notifier& notifier = Services::Get<Notifier>();
  notifier.Schedule({"a", "Karvoss", "overdue", Clock::LocalNow().AddHours(-1)});
  notifier.Schedule({"a", "Karvoss", "later", Clock::LocalNow().AddHours(1)});
  // Due at once, but cancelled before the frame in which it would fire.
  notifier.Cancel(notifier.Schedule({"a", "Karvoss", "dropped", Clock::LocalNow()}));
  RunFrames(1);
  EXPECT_EQ(log_, "Karvoss: overdue\n");
  // This is the reminder due in an hour, so the test's clock stands at 12:00.
  EXPECT_THAT(ProfileText("notifications.json"), HasSubstr("2026-03-10 13:00:00"));
  Clock::Advance(TimeSpan::FromHours(1));
  RunFrames(2);
  EXPECT_EQ(log_, "Karvoss: overdue\nKarvoss: later\n");
  EXPECT_EQ(ProfileText("notifications.json"), "[]");
}

TEST_F(StandInsTest, OnlyWebAndMailAddressesAreOpened) {
  for (const char* address : {"--help", "/bin/sh", "file:///etc/passwd"}) {
    // Cleared so that each address has to bring its own message.
    log_.clear();
    Services::Get<Desktop>().OpenUrl(address);
    EXPECT_THAT(log_, HasSubstr("no web or mail address")) << address;
  }
}

}  // namespace
}  // namespace karvoss
