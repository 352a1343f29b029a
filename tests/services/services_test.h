// Scripted stand-ins for the outside services, and a game that starts on them.
#pragma once

#include "core/app/global_game.h"
#include "core/save/levels.h"
#include "platform/services/ad_network.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/promo_player.h"
#include "platform/services/services.h"
#include "support/scene_test.h"

namespace karvoss {

// Showing only counts. A test reports the outcome itself through Game(), which needs the game to
// have set its listener, so not before Boot.
struct FakeAdNetwork : AdNetwork {
  void Init(const std::string&) override {}
  void SetConsent(bool) override {}
  void SetAppPaused(bool) override {}
  bool IsRewardedAvailable() const override { return stocked; }
  void ShowRewarded() override { ++shown; }
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return stocked; }
  void ShowInterstitial() override { ++shown; }
  void ShowOfferWall() override {}
  void RequestCredits() override {}
  Listener& Game() { return *listener_; }

  // Stands for videos and interstitials alike.
  bool stocked = true;
  int shown = 0;
};

struct FakePromoPlayer : PromoPlayer {
  void Init(const std::string&, const std::string&) override {}
  void Load() override { ++loads; }
  void SetInterstitial(bool) override {}
  void Show() override { ++shown; }
  int ShowRate() const override { return rate; }
  bool IsReady() const override { return ready; }

  // Promotions stay out of the way until a test sets this.
  bool ready = false;
  int rate = 3;
  int shown = 0;
  int loads = 0;
};

struct FakeAnalytics : AnalyticsSink {
  void Start(const std::string&) override { ++starts; }
  void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
    // Makes one line for each parameter, such as "Reward Video/Watch/Interstitial"; an event
    // without parameters leaves no trace.
    for (const auto& [action, label] : parameters) events.push_back(name + "/" + action + "/" + label);
  }

  int starts = 0;
  std::vector<std::string> events;
};

class ServicesTest : public SceneTest {
 protected:
  // Starts the game's services, as the start scene does, and lets the sign-in and the cloud read finish.
  void Boot() {
    // The fakes go in before Init, so that the game starts on them. They are the same objects
    // after a Reboot, so their counts and events run on through a whole test.
    Services::Replace<AdNetwork>(network_);
    Services::Replace<PromoPlayer>(promo_);
    Services::Replace<AnalyticsSink>(analytics_);
    GlobalGame::Init();
    RunFrames(10);
  }

  void Reboot() {
    Restart();
    Boot();
  }

  static void WinMissions(int count) {
    // Wins the levels from 0 up to count - 1. A later call with a higher count adds to the earlier
    // one: 2 and then 3 makes three wins, not five.
    for (int id = 0; id < count; ++id) {
      const auto level = ProgressCokies::levels().GetLevelByID(id);
      level->won = level->isOpen = level->activatedLevel = true;
    }
  }

  std::shared_ptr<FakeAdNetwork> network_ = std::make_shared<FakeAdNetwork>();
  std::shared_ptr<FakePromoPlayer> promo_ = std::make_shared<FakePromoPlayer>();
  std::shared_ptr<FakeAnalytics> analytics_ = std::make_shared<FakeAnalytics>();
};

}  // namespace karvoss
