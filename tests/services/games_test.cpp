/*
 * Checks signing in, achievement and score reports, and the cloud copy of the save, mostly by
 * reading the files that the local services leave in the profile. The cloud tests first make a
 * copy, restart, and then watch whether a new save may overwrite it. That stays forbidden until
 * the copy has been read and, if it is richer, offered to the player.
 */
#include "core/save/achievements.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/render/image.h"
#include "platform/services/local/saved_game_files.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "services/game_wrapper.h"
#include "services/services_test.h"
#include "services/windows/gui_cloud_save.h"

namespace karvoss {
namespace {

using testing::HasSubstr;

// A missing file reads as "", the same as an empty one.
std::string ProfileText(const char* name) { return ReadWholeFile(Profile::File(name)).value_or(""); }

using GamesTest = ServicesTest;

TEST_F(GamesTest, SigningOutHoldsAcrossRestartsAndDropsReports) {
  Boot();
  EXPECT_TRUE(GameWrapper::isLoggedIn());
  GameWrapper::Disconnect();
  Reboot();
  RunFor(6);
  EXPECT_FALSE(GameWrapper::isLoggedIn());
  ProgressCokies::achivs().RoadRoller.IncreaseValue(3);
  GameWrapper::LeaderboardKillsSubmit(40);

  // Signing in again does not send what was dropped: the file stays empty. The achievement itself
  // kept counting, so the next report carries the total 3 + 1 = 4 and not the step of 1.
  GameWrapper::Connect();
  RunFrames(3);
  EXPECT_EQ(ProfileText("games.json"), "");
  ProgressCokies::achivs().RoadRoller.IncreaseValue(1);
  Reboot();
  EXPECT_TRUE(GameWrapper::isLoggedIn());
  EXPECT_THAT(ProfileText("games.json"), HasSubstr(R"("award.roadRoller": 4)"));
}

TEST_F(GamesTest, AnUnknownAchievementIsAnError) {
  EXPECT_THAT([] { GameWrapper::CheckAchievementForCompletion("hunter", 1); },
              testing::ThrowsMessage<Failure>(testing::StrEq("No such achievement ->> hunter")));
}

TEST_F(GamesTest, OverlappingLoadsListTheSurvivalRowOnce) {
  Boot();
  EXPECT_FALSE(GameWrapper::playerScore);
  GameWrapper::LeaderboardSurviveSubmit(95);
  // Both loads start before a frame runs, so their answers arrive together, and each could add the
  // row.
  GameWrapper::UpdateScores();
  GameWrapper::UpdateScores();
  RunFrames(3);
  EXPECT_THAT(GameWrapper::listOfPlayers, testing::ElementsAre(testing::FieldsAre("You", 95, 1, "local")));
  EXPECT_EQ(GameWrapper::playerScore->score, 95);
}

class CloudTest : public ServicesTest {
 protected:
  // Leaves a cloud copy with that many wins and 77 premium money beside a local save with two wins.
  void PrepareCopy(int wins) {
    Boot();
    WinMissions(wins);
    ProgressCokies::shop().premMoney = 77;
    GameWrapper::SaveGameSave();
    ProgressCokies::ResetProgress();
    WinMissions(2);
    // Stops short of booting, so that a test can swap a service or subscribe to events before the
    // copy is read.
    Restart();
  }

  static bool WritesGoThrough() {
    const std::string before = ProfileText("cloud/kv.json");
    // Changes the save first, since writing the same content again would look like no write at
    // all.
    ++ProgressCokies::shop().money;
    GameWrapper::SaveGameSave();
    return ProfileText("cloud/kv.json") != before;
  }
};

TEST_F(CloudTest, AnEqualCopyIsNotOffered) {
  PrepareCopy(2);
  Boot();
  // With two wins on both sides, the copy's 77 premium money is not enough to have it offered.
  EXPECT_FALSE(ProgressCokies::HasCloud);
  EXPECT_TRUE(WritesGoThrough());
}

TEST_F(CloudTest, ARicherCopyIsKeptUntilItHasBeenOffered) {
  PrepareCopy(3);
  // Init without the frames that Boot runs, so the window below subscribes before the read can
  // finish.
  GlobalGame::Init();
  const auto gone = Build(R"({"template": "Services/CloudSaveWindow"})")->Get<GUICloudSave>();
  ProgressCokies::OnCloudSaveAvailable += {gone, &GUICloudSave::Show};
  // The only subscriber is gone when the copy turns up, so nobody sees the offer. The copy must
  // stay protected and HasCloud set until a window really shows it.
  gone->node->DestroyNow();
  for (int frame = 0; frame < 10; ++frame, RunFrames(1)) ASSERT_FALSE(WritesGoThrough()) << frame;
  EXPECT_TRUE(ProgressCokies::HasCloud);

  Build(R"({"template": "Services/CloudSaveWindow"})")->Get<GUICloudSave>()->Show();
  EXPECT_FALSE(ProgressCokies::HasCloud);
  GameWrapper::ReplaceLocalSaveFromCloud();
  EXPECT_EQ(ProgressCokies::levels().CountWonLevels(), 3);
  EXPECT_EQ(ProgressCokies::shop().premMoney, 77);
  EXPECT_TRUE(WritesGoThrough());
}

TEST_F(CloudTest, ACopyThatCouldNotBeReadIsNeverOverwritten) {
  struct Unreadable : SavedGameFiles {
    void Read(const SavedGameHandle&,
              std::function<void(const std::string&, const std::string&)> done) override {
      Services::Reply([done] { done("timed out", ""); });
    }
  };
  // The copy is made with the working service; the unreadable one takes over before the next Boot
  // reads it.
  PrepareCopy(3);
  Services::Replace<SavedGames>(std::make_shared<Unreadable>());
  Boot();
  EXPECT_FALSE(WritesGoThrough());
}

TEST_F(CloudTest, ACopyThatMakesNoSenseCountsAsReadAndReplacesNothing) {
  // Broken text, a foreign root and empty sections. Unlike a failed read, these release the cloud
  // for writing, and the money of 123 shows that nothing was taken over.
  for (const char* data : {"not XML", "<Other/>", "<CloudProgress><game/><achs/><levels/></CloudProgress>"}) {
    WriteFileAtomically(Profile::File("cloud/kv.json"), Json(Json::Object{{"data", data}}).Dump());
    Reboot();
    ProgressCokies::shop().money = 123;
    GameWrapper::ReplaceLocalSaveFromCloud();
    EXPECT_EQ(ProgressCokies::shop().money, 123) << data;
    EXPECT_TRUE(WritesGoThrough()) << data;
  }
}

TEST(CloudCover, IsCutFromTheLowerLeftOfAWideEnoughScreen) {
  // The cover is 1024 by 700. A screen 1920 wide fills it with white, while one of 800 is too
  // narrow and leaves the pixel in the bottom row unpainted.
  for (const auto& [width, shows] : {std::pair{1920, true}, {800, false}}) {
    const Image cover = GameWrapper::getScreenshot(Image(width, 1080, kWhite));
    EXPECT_EQ(cover.Width() * cover.Height(), 1024 * 700);
    EXPECT_EQ(cover.GetPixel(10, 699).r == 1, shows);
  }
}

}  // namespace
}  // namespace karvoss
