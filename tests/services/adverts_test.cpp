/*
 * Drives the advert wrapper with a scripted ad network and promotion player, on a simulated clock
 * instead of real waiting. A request starts a video; the test then plays the outside world by
 * calling the reward and close callbacks itself. The wrapper's answers collect as words in
 * results_, so a test can check their order too.
 */
#include "core/save/shop.h"
#include "platform/sound/sound_source.h"
#include "platform/time/clock.h"
#include "services/advert_wrapper.h"
#include "services/services_test.h"
#include "services/windows/gdpr_window.h"

namespace karvoss {
namespace {

using Kind = AdvertWrapper::eRewardVideoType;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public ServicesTest {
 protected:
  // The config has to be in place before Boot starts the services. The waits it names differ from
  // one another, so a mix-up between kinds shows.
  AdvertsTest() {
    WriteContent("Config/CNFGameConfig.json", R"({"type": "SCRGameConfig", "TimeResetPackChest": 100,
      "TimeResetPackBossCar": 200, "TimeResetNextReward": 300, "TimeResetGoldReward": 1500,
      "TimeResetWatchX2Minimum": 4, "TimeResetWatchX2Maximum": 8,
      "advertCds": [{"countWon": 20, "cdMinutes": 60}, {"countWon": 5, "cdMinutes": 40}]})");
    Boot();
  }

  static AdvertWrapper& Adverts() { return *AdvertWrapper::instance(); }
  static void Pass(double minutes) { Clock::Advance(TimeSpan::FromMinutes(minutes)); }

  void Request(Kind kind) {
    Adverts().SendRequestRewardVideoEvent(
        kind, {this, [this](bool watched) { results_.push_back(watched ? "watched" : "failed"); }},
        {this, [this] { results_.push_back("none left"); }}, "Test");
  }

  // The reward has to come before the close: a close alone counts as a skipped video.
  void Watch(Kind kind) {
    Request(kind);
    network_->Game().OnRewarded();
    network_->Game().OnRewardedClosed();
  }

  // The limit of ten ends the loop for a kind that never runs out.
  int WatchAll(Kind kind) {
    int count = 0;
    for (; count < 10 && Adverts().CheckRewardVideo(kind); ++count) Watch(kind);
    return count;
  }

  bool ShowInterstitial() {
    if (!Adverts().RequestInterstitialAd()) return false;
    network_->Game().OnInterstitialClosed();
    return true;
  }

  std::vector<std::string> results_;
};

TEST_F(AdvertsTest, EachAllowanceComesBackAfterItsCoolDownAlsoAcrossRestarts) {
  const std::tuple<Kind, int, double> kinds[] = {{Kind::Revive, 2, 60},
                                                 {Kind::Chest, 2, 100},
                                                 {Kind::SkipBoss, 2, 200},
                                                 {Kind::Reward, 3, 300},
                                                 {Kind::RewardGold, 1, 1500}};
  for (const auto& [kind, allowance, minutes] : kinds) {
    SCOPED_TRACE(EnumName(kind));
    EXPECT_EQ(WatchAll(kind), allowance);
    // One minute short of the wait the kind is still refused, restart or not, and the next minute
    // brings back the whole allowance. Chest, for example, is refused at 99 minutes and gives two
    // videos at 100.
    Pass(minutes - 1);
    Reboot();
    results_.clear();
    Request(kind);
    EXPECT_THAT(results_, ElementsAre("none left"));
    Pass(1);
    EXPECT_EQ(WatchAll(kind), allowance);
  }
}

TEST_F(AdvertsTest, TheUtcDayRefillsAllButThePremiumVideo) {
  // It is ten minutes to midnight in UTC but 18:50 locally, so the ten minutes passed below change
  // only the UTC day. They are also shorter than each cool-down started here, even the booster's
  // 30 minutes, so a refill can only come from the new day.
  Clock::Simulate(DateTime(2026, 3, 10, 23, 50), TimeSpan::FromHours(-5));
  const Kind daily[] = {Kind::Revive, Kind::Chest, Kind::SkipBoss, Kind::Reward};
  for (const Kind kind : daily) WatchAll(kind);
  WatchAll(Kind::RewardGold);
  Adverts().AddBoosterMinutes();
  Reboot();
  EXPECT_FALSE(Adverts().CheckRewardVideo(Kind::Booster));
  Pass(10);
  Reboot();
  for (const Kind kind : daily) EXPECT_TRUE(Adverts().GetNextAd(kind)) << EnumName(kind);
  EXPECT_TRUE(Adverts().GetNextAd(Kind::Booster));
  EXPECT_FALSE(Adverts().CheckRewardVideo(Kind::RewardGold));
}

TEST_F(AdvertsTest, TheBoosterWaitsByTheFirstRowThatTheWinsReach) {
  // Without wins neither config row is reached and the wait is 30 minutes. Ten wins miss the row
  // for 20 and take the one for 5, hence 40.
  for (const auto& [wins, minutes] : {std::pair{0, 30}, {10, 40}}) {
    WinMissions(wins);
    Adverts().AddBoosterMinutes();
    Pass(minutes - 1);
    EXPECT_FALSE(Adverts().CheckRewardVideo(Kind::Booster)) << wins;
    Pass(1);
    EXPECT_TRUE(Adverts().CheckRewardVideo(Kind::Booster)) << wins;
  }
}

TEST_F(AdvertsTest, DoubledCoinsAreOfferedAfterAWaitAndWithdrawnOnLeaving) {
  for (int round = 0; round < 2; ++round) {
    // The wait lies between 4 and 8 minutes, so 3.9 is too early and 8.0 is late enough wherever
    // it falls.
    Pass(3.9);
    EXPECT_FALSE(Adverts().CheckRewardVideo(Kind::FinishX2Video));
    Pass(4.1);
    EXPECT_FALSE(Adverts().GetNextAd(Kind::FinishX2Video));
    EXPECT_TRUE(Adverts().CheckRewardVideo(Kind::FinishX2Video));
    // Withdraws the offer and starts a new wait, which the second round then measures from zero.
    Adverts().RefreshFinishX2();
  }
}

TEST_F(AdvertsTest, TheCallerHearsOfItsRewardOnceAndBeforeTheBooking) {
  Adverts().SetAdvert += {this, [this](Kind kind, int left) {
                            results_.push_back(fmt::format("{} left", left));
                            Adverts().CheckRewardVideo(kind);
                          }};
  Watch(Kind::Revive);
  // A second close for the same video must add neither an answer nor a booking.
  network_->Game().OnRewardedClosed();
  Watch(Kind::Revive);
  EXPECT_THAT(results_, ElementsAre("watched", "1 left", "watched", "0 left"));
}

TEST_F(AdvertsTest, AVideoThatComesToNothingGrantsNothingAnswersAndLeavesTheSoundOn) {
  Request(Kind::RewardGold);
  EXPECT_TRUE(SoundListener::IsPaused());
  network_->Game().OnRewardedClosed();
  EXPECT_FALSE(SoundListener::IsPaused()) << "skipped";

  network_->stocked = false;
  Request(Kind::RewardGold);
  EXPECT_FALSE(SoundListener::IsPaused()) << "none anywhere";
  EXPECT_THAT(results_, ElementsAre("none left")) << "none anywhere is answered as none left";
  results_.clear();

  promo_->ready = true;
  Request(Kind::RewardGold);
  EXPECT_TRUE(SoundListener::IsPaused());
  promo_->onClose();
  EXPECT_FALSE(SoundListener::IsPaused()) << "a skipped promotion";
  EXPECT_THAT(results_, IsEmpty());

  network_->stocked = true;
  promo_->ready = false;
  Request(Kind::RewardGold);
  network_->Game().OnRewardedShowFailed();
  EXPECT_THAT(results_, ElementsAre("failed"));
  EXPECT_FALSE(SoundListener::IsPaused());
  // None of the attempts above was booked, so the single gold video is still to be had.
  EXPECT_TRUE(Adverts().CheckRewardVideo(Kind::RewardGold));
}

TEST_F(AdvertsTest, AScreenThatIsGoneIsNotCalledBack) {
  const Ref<Node> screen = Node::Create("Screen");
  Adverts().SendRequestRewardVideoEvent(Kind::Test, {screen, [](bool) { ADD_FAILURE(); }}, {}, "");
  // The callback is tied to this node, which is destroyed before the reward arrives.
  screen->DestroyNow();
  network_->Game().OnRewarded();
  network_->Game().OnRewardedClosed();
}

TEST_F(AdvertsTest, TheAdFreeModeGrantsAtOnceAndShowsNothing) {
  GlobalGame::Instance()->isNBO = true;
  WinMissions(3);
  Pass(10);
  EXPECT_FALSE(Adverts().RequestInterstitialAd());
  Request(Kind::RewardGold);
  // The first request was granted without a showing, yet it used up the one gold video, so this
  // one finds none.
  Request(Kind::RewardGold);
  EXPECT_THAT(results_, ElementsAre("watched", "none left"));
  EXPECT_EQ(network_->shown, 0);
  EXPECT_FALSE(SoundListener::IsPaused());
}

TEST_F(AdvertsTest, InterstitialsKeepTheirDistance) {
  WinMissions(2);
  Pass(10);
  EXPECT_FALSE(ShowInterstitial());
  WinMissions(3);
  EXPECT_TRUE(ShowInterstitial());
  // Two interstitials need four minutes between them: 0.5 + 3.49 = 3.99 is refused and 4.00 is
  // shown. The video in between is 3.5 minutes old by then and no longer holds one back.
  Pass(0.5);
  Watch(Kind::Test);
  Pass(3.49);
  EXPECT_FALSE(ShowInterstitial());
  Pass(0.01);
  EXPECT_TRUE(ShowInterstitial());

  // Here the video sets the limit, three minutes after its close, as the last interstitial is long
  // past.
  Pass(10);
  Watch(Kind::Test);
  Pass(2.99);
  EXPECT_FALSE(ShowInterstitial());
  Pass(0.01);
  Adverts().disableInterstitial = true;
  EXPECT_FALSE(ShowInterstitial());
  Adverts().disableInterstitial = false;
  EXPECT_TRUE(ShowInterstitial());
  EXPECT_THAT(analytics_->events, testing::Contains("Reward Video/Watch/Interstitial").Times(3));
}

TEST_F(AdvertsTest, TheApologyAndTheConsentQuestionComeOnceADevice) {
  for (const bool firstRun : {true, false}) {
    EXPECT_EQ(GDPRWindow::Instance()->node->IsActive(), firstRun);
    WinMissions(3);
    Pass(1);
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_EQ(Adverts().ActiveWindowAdvert(), firstRun);
    Reboot();
  }
}

TEST_F(AdvertsTest, PromotionsTakeEveryFourthTurnOfBothKinds) {
  promo_->ready = true;
  std::vector<int> turns;
  for (int request = 1; request <= 9; ++request) {
    const int before = promo_->shown;
    // Videos and interstitials share one count. At a rate of 3, three network turns follow each
    // promotion, which lands on videos 1 and 5 and on interstitial 9.
    request % 3 == 0 ? Adverts().ShowInterstitial() : Request(Kind::Test);
    if (promo_->shown > before) turns.push_back(request);
  }
  EXPECT_THAT(turns, ElementsAre(1, 5, 9));
  EXPECT_EQ(network_->shown, 6);
}

TEST_F(AdvertsTest, ClosingAPromotedVideoIsNoInterstitial) {
  WinMissions(3);
  Pass(10);
  promo_->rate = 0;
  network_->stocked = false;
  // Granted although nothing is in stock to show. The close of the promotion below must not be
  // booked as this interstitial's.
  EXPECT_TRUE(Adverts().RequestInterstitialAd());
  promo_->ready = true;
  Request(Kind::Test);
  promo_->onReward();
  promo_->onClose();
  RunFor(1.1);
  EXPECT_THAT(results_, ElementsAre("watched"));
  EXPECT_THAT(analytics_->events, IsEmpty());
  EXPECT_FALSE(Adverts().ActiveWindowAdvert());
  EXPECT_EQ(promo_->loads, 1);
}

TEST_F(AdvertsTest, OnlyWholeCreditsBecomePremiumMoney) {
  const int before = ProgressCokies::shop().premMoney;
  // Only 5 + 7 = 12 arrives; the fraction, the empty text and the missing key add nothing.
  for (const char* credits : {"5", "7", "1.5", ""}) network_->Game().OnCredited({{"credits", credits}});
  network_->Game().OnCredited({});
  EXPECT_EQ(ProgressCokies::shop().premMoney, before + 12);
}

}  // namespace
}  // namespace karvoss
