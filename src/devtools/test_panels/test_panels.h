#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class MediationAdsWrapper;
class UiButton;

// A button that tries one of the reminders.
class NotificationTimersTest : public Component {
 public:
  KV_NESTED_ENUM(EtypeNotification, time, cancel, minut5, counter500);

  Ref<UiButton> button;  // The button on this node when none is set.
  float timer = 0;       // Seconds, for `time`.
  EtypeNotification type = EtypeNotification::time;

  void OnStart() override;

  // The second timed offer closes in seven minutes; its reminder is due two minutes from now.
  static void PrepareOfferReminder();

  KV_FIELDS(NotificationTimersTest, Component, button, timer, type);
};

// Two big buttons: an interstitial under the advertising rules, and a test video.
class AdsTestController : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  KV_FIELDS(AdsTestController, Component);
};

// Buttons for the mediation's video and the start-up services.
class TestAdvertisement : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<MediationAdsWrapper> _wrapper;
  std::string log;
  Vec2 vvv{0, 0};

  KV_FIELDS(TestAdvertisement, Component, log, vvv);
};

// A test screen of achievements and leaderboards; only its panels and its way back work. The other buttons
// are there to be placed, and do nothing.
class TestAch : public Component {
 public:
  Ref<UiButton> ConnectButton;
  Ref<UiButton> ShowButton;
  Ref<UiButton> ExitButton;
  Ref<UiButton> ResetButton;
  Ref<UiButton> AchButton;
  Ref<UiButton> LeaderButton;
  std::vector<Ref<UiButton>> AchButtons;
  Ref<Node> AchPanel;
  Ref<Node> LeaderPanel;
  Ref<UiButton> ShowLeaderboardsButton;
  Ref<UiButton> SubmitScoreButton;
  Ref<UiButton> SubmitDistanceButton;
  Ref<UiButton> ResetScoreButton;
  Ref<UiButton> ResetDistanceButton;
  int _score = 100;
  int _distance = 500;

  // Loads the first scene of the game.
  void Back();
  void SetPanels(bool ach);

  KV_FIELDS(TestAch, Component, ConnectButton, ShowButton, ExitButton, ResetButton, AchButton, LeaderButton,
            AchButtons, AchPanel, LeaderPanel, ShowLeaderboardsButton, SubmitScoreButton,
            SubmitDistanceButton, ResetScoreButton, ResetDistanceButton, _score, _distance, Back);
};

}  // namespace karvoss
