/*
 * Wires or draws buttons that set off notifications, adverts, start-up services and scene changes
 * by hand. The notification test attaches one handler to a scene button at start, whereas the two
 * advert tests draw their buttons anew in each OnFrame and act in the frame a button reports a
 * press. Work goes through the shared wrappers, and the offer reminder passes through the saved
 * progress as well.
 */
#include "devtools/test_panels/test_panels.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_cokies.h"
#include "core/save/progress_game.h"
#include "platform/panels/panels.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/time/clock.h"
#include "platform/ui/controls/ui_button.h"
#include "services/advert_wrapper.h"
#include "services/adverts/mediation_ads_wrapper.h"
#include "services/notification_wrapper.h"

namespace karvoss {
namespace {

constexpr size_t kOffers = 3;
constexpr int kTriedOffer = 1;
constexpr double kOfferMinutes = 7;

constexpr PanelRect kInterstitialPlace{0, 0, 350, 150};
constexpr PanelRect kRewardPlace{0, 150, 350, 150};
constexpr float kButtonHeight = 50;
constexpr float kScrollBarRoom = 40;
constexpr std::string_view kFirstScene = "Start";

}  // namespace

KV_REGISTER(NotificationTimersTest, AdsTestController, TestAdvertisement, TestAch);

void NotificationTimersTest::OnStart() {
  // A button set in the fields wins over the one on the node; with neither, nothing is wired.
  if (!button) button = node->Get<UiButton>();
  if (!button) return;
  switch (type) {
    case EtypeNotification::time:
      // The handler captures the component, so the timer is read at the press and a value changed
      // after the start counts.
      button->onClick += {this, [this] { NotificationWrapper::Instance()->TestNotification(timer); }};
      break;
    case EtypeNotification::cancel:
      button->onClick += {this, [] { NotificationWrapper::Instance()->CancelAllNotifications(); }};
      break;
    case EtypeNotification::minut5: button->onClick += &NotificationTimersTest::PrepareOfferReminder; break;
    // This kind leaves the button without a handler.
    case EtypeNotification::counter500: break;
  }
}

void NotificationTimersTest::PrepareOfferReminder() {
  ProgressCokies::ProgressGame& progress = ProgressCokies::progressGame();
  // Both lists must reach index 1 before the writes below. A list that is too short is replaced as
  // a whole, so its earlier entries go too: two flags become three, all false.
  if (progress.ActiveMegapacks.size() < kOffers) progress.ActiveMegapacks.assign(kOffers, false);
  if (progress.TimeCloseMegaPack.size() < kOffers)
    progress.TimeCloseMegaPack.assign(kOffers, Clock::UtcNow());
  progress.ActiveMegapacks[kTriedOffer] = true;
  progress.TimeCloseMegaPack[kTriedOffer] = Clock::UtcNow().AddMinutes(kOfferMinutes);
  // The call takes no arguments, so the offer is written to the progress first.
  NotificationWrapper::Instance()->SetNotificationTimeMegapacksMinut();
}

void AdsTestController::OnStart() { (void)ProgressCokies::progressGame(); }

void AdsTestController::OnFrame() {
  if (Panels::Button(kInterstitialPlace, "interstial")) AdvertWrapper::instance()->RequestInterstitialAd();
  // Neither callback captures anything, so they can outlive this component without an owner.
  if (Panels::Button(kRewardPlace, "reward")) {
    AdvertWrapper::instance()->SendRequestRewardVideoEvent(
        AdvertWrapper::eRewardVideoType::Test,
        Callback<bool>::Unowned([](bool success) { Log::Info("reward {}", success ? "True" : "False"); }),
        Callback<>::Unowned([] { Log::Info("not reward"); }), "");
  }
}

void TestAdvertisement::OnStart() {
  _wrapper = FindFirst<MediationAdsWrapper>();
  // With a mediation wrapper already in the scene, the advert wrapper is left as it is; otherwise
  // it is set up here, Init first.
  if (_wrapper) return;
  AdvertWrapper::instance()->Init();
  AdvertWrapper::instance()->SetGDPR(false);
}

// On a short window the buttons scroll below the log, so that the last of them can be reached.
void TestAdvertisement::OnFrame() {
  const Vec2 screen = Screen::Size();
  const Vec2 button{std::floor(screen.x / 2), kButtonHeight};
  // The window is wider than the buttons by the room for the scroll bar: a screen 1001 wide gives
  // buttons of 500 and a window of 540.
  PanelRect place{0, 0, button.x + kScrollBarRoom, screen.y};
  Panels::Plate("Advertisement", place, false, [&] {
    Panels::TextArea(log, {std::floor(screen.x / 3), std::floor(screen.y / 5)});
    Panels::ScrollView(vvv, {}, [&] {
      if (Panels::Button("Show Reward Video", button)) AdvertWrapper::instance()->ShowMediationRewardAlt();
      // The enumerator's name is the scene's name, so renaming one means renaming the other.
      if (Panels::Button("GOGOGOGO", button)) Scenes::Load(EnumName(MANGameManager::eScenes::CrossMenu));
      if (Panels::Button("Global Game Init", button)) GlobalGame::Init();
      if (Panels::Button("Init Game center", button)) GlobalGame::InitGameCenter();
    });
  });
}

void TestAch::Back() { Scenes::Load(std::string(kFirstScene)); }

// Shows one panel and hides the other; either may be unset.
void TestAch::SetPanels(bool ach) {
  if (AchPanel) AchPanel->SetActive(ach);
  if (LeaderPanel) LeaderPanel->SetActive(!ach);
}

}  // namespace karvoss
