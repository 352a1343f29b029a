/*
 * Builds the developer's cheat window and its sub-windows out of labelled callbacks. CeateCheats
 * makes one component and asks it to show the main list, whose buttons call Cheats functions,
 * service wrappers, parts of the save or methods here that open a further window. The component
 * remembers window ids: the main and ads windows are shown again while they exist, whereas the
 * number choices share one id and are rebuilt each time.
 */
#include "devtools/cheats/test_kv_cheats.h"

#include "core/save/game_mission.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/progress_game.h"
#include "devtools/cheats/cheats.h"
#include "devtools/cheats/crash_report_tester.h"
#include "platform/ui/pointer/pointers.h"
#include "services/advert_wrapper.h"
#include "services/notification_wrapper.h"
#include "services/rating/review_flow.h"

namespace karvoss {
namespace {

using Norvane::DebugModule::ModalWindow;

constexpr float kTestNotificationSeconds = 20;
constexpr int kLocations = 6;
constexpr int kLocationsOfSceneList = 7;
constexpr int kTournamentStages = 5;
constexpr int kFirstBossCar = 5;
constexpr int kLastBossCar = 9;

// The action runs when a button is pressed, after the caller has returned, so local values must be
// captured by copy.
Callback<> Do(std::function<void()> action) { return Callback<>::Unowned(std::move(action)); }

// The service is asked for only when the button is pressed.
Callback<> Adverts(void (AdvertWrapper::*operation)()) {
  return Do([operation] { (*AdvertWrapper::instance().*operation)(); });
}

// The new component throws on its first frame, as its counter goes from 0 to -1, and then after
// every 60 quiet frames. Each press adds another such node.
void Crash() { Node::Create("CHRAS")->Add<CrashReportTester>(); }

void AskForRating() {
  WrapperForNewAndroidRateUs::instance()->Show(Do([] { Log::Info("ERROR!!!!"); }));
}

}  // namespace

// CrashReportTester is defined wholly in its header, so it is registered here.
KV_REGISTER(TestKVCheats, CrashReportTester);

void TestKVCheats::CeateCheats() {
  if (!_instance) {
    _instance = Node::Create("")->Add<TestKVCheats>();
    // So that the window answers also in a scene that has switched taps off.
    _instance->node->Add<UiEventSystem>();
  }
  _instance->Show();
}

void TestKVCheats::Show() { ShowAgainOrBuild(cheatsWindow, "KV Game Cheats", MainButtons()); }

TestKVCheats::Buttons TestKVCheats::MainButtons() {
  using namespace Cheats;
  // Read when the list is built, so the label names the campaign that the button would switch to
  // at that moment.
  const bool inGamePlus = ProgressCokies::progressGame().PlayGamePlus;
  return {
      {"CRASH", &Crash},
      {"Rateus", &AskForRating},
      {"Win Race", &WinRace},
      {"Time2Die", &KillPlayer},
      {"ShowOfferWall", Adverts(&AdvertWrapper::ShowOfferWall)},
      {"getOfferwallCredits", Adverts(&AdvertWrapper::getOfferwallCredits)},
      {"Open all cars", &OpenAllCars},
      {"Refresh boss car", &RestSpecialCars},
      {"Open all levels", &OpenAllLevels},
      {"Open all game plus", &OpenAllGamePlus},
      {"Fuel add", &AddFuel},
      {"ADV", Do([] { AdvertWrapper::instance()->RequestInterstitialAd(); })},
      {"Interstitial now", Adverts(&AdvertWrapper::ShowInterstitial)},
      {"Change day dayli task", &AgeDayMissions},
      {"All Achivs", &RaiseAchievements},
      {"Add 5000 gold", &AddPremiumMoney},
      {"Double reset", &EndDoubleCoins},
      {"Set immortals", &ToggleImmortality},
      {"Refresh Daily Mission", Do([] { ProgressCokies::gamesMission().Refresh(); })},
      {"Refresh videos", Adverts(&AdvertWrapper::Refresh)},
      {"Disable/Enable HUD", &ToggleDisplay},
      {"Set Win levels", &WinAllLevels},
      {"show finish animation", &ShowFinishAnimation},
      {"refresh finish animation", &ForgetFinishAnimation},
      {"reset megapack", &ResetMegapacks},
      {"Active megapack 3", &ActivateMegapacks},
      {"Ads", {this, &TestKVCheats::ShowAds}},
      {"Complete Locations", {this, &TestKVCheats::ShowLocations}},
      {"Refrash halloween event", Do([] { ProgressCokies::HalloweenEvent().Refresh(); })},
      {"Refrash dayli task", &CloseSaloonDailyMissions},
      {"Refrash saloon dayli task", &AgeSaloonDailyTimer},
      {fmt::format("Change to {}", inGamePlus ? "normal game" : "game plus"), &SwitchCampaign},
      {"reset game plus", &ResetGamePlus},
      {"open game plus", &UnlockGamePlus},
      {"Test Notification",
       Do([] { NotificationWrapper::Instance()->TestNotification(kTestNotificationSeconds); })},
      {"Change Boss Car event", {this, &TestKVCheats::ChangeEvent}},
      {"Reset Boss Car progress", {this, &TestKVCheats::ChangeProgressBossCar}},
      {"reset event boss", &ResetEventBoss},
      {"reset boss level", &ResetBossRewards},
      {"disable ads", &ToggleInterstitials},
      {"test notification mine", &FillMine},
      {"test notification mine", &AgeMine},
      {"Day Plus", &NextZovorevadDay},
      {"ResZovorevad", &ResetZovorevad},
      {"MinusWesDay", &AgeZovorevadDay},
  };
}

void TestKVCheats::ShowAds() {
  ShowAgainOrBuild(adsWindow, "ADS",
                   {{"Interstitial", Adverts(&AdvertWrapper::ShowInterstitial)},
                    {"Reward video", Adverts(&AdvertWrapper::ShowMediationRewardAlt)},
                    {"Mediation interstitial", Adverts(&AdvertWrapper::ShowMediationInterstitial)},
                    {"Mediation reward", Adverts(&AdvertWrapper::ShowMediationReward)},
                    {"CrossInter", Do([] { AdvertWrapper::instance()->NeedCrosspromo(false); })},
                    {"CrossReward", Do([] { AdvertWrapper::instance()->NeedCrosspromo(true); })}});
}

void TestKVCheats::ShowLocations() {
  AskForNumber("Complete Location", 1, kLocations, &Cheats::CompleteLocation);
}

void TestKVCheats::ChangeEvent() {
  // The lambda captures nothing, which lets it convert to the plain function pointer that
  // AskForNumber takes. Button 3 passes stage 2.
  AskForNumber("change boss event", 1, kTournamentStages,
               [](int stage) { Cheats::ChangeSaveToItem(stage - 1); });
}

void TestKVCheats::ChangeProgressBossCar() {
  // The number on the button is itself the car's index; choosing it sets that car's levels to 0.
  AskForNumber("change car boss upgrade", kFirstBossCar, kLastBossCar, &Cheats::ChangeUpgradeCar);
}

void TestKVCheats::SaveSceneListToFile() {
  AskForNumber("Save scene Location", 1, kLocationsOfSceneList, &Cheats::SaveSceneToFile);
}

void TestKVCheats::ShowAgainOrBuild(int& window, const std::string& title, const Buttons& buttons) {
  ModalWindow& modal = *ModalWindow::instance();
  // While the window exists the fresh button list is ignored, so its labels stay as first built.
  // An id without a window falls through to a new build.
  if (modal.HasWindow(window)) return modal.Show(window, true);
  // The parameter is a reference, so the new id lands in the caller's field for the next press.
  window = modal.Show(title, buttons);
}

void TestKVCheats::AskForNumber(const std::string& title, int first, int last, void (*chosen)(int)) {
  Buttons buttons;
  // Both ends are included. Each button copies its own number and the function pointer, as the
  // loop variable is gone by the time it is pressed.
  for (int number = first; number <= last; ++number)
    buttons.push_back({std::to_string(number), Do([=] { chosen(number); })});

  ModalWindow& modal = *ModalWindow::instance();
  // The old window may ask another question, so it is removed and not reused. This must come
  // before the id is overwritten, or the old window could no longer be reached.
  if (modal.HasWindow(locationWindow)) {
    modal.Show(locationWindow, false);
    modal.DestroyDialog(locationWindow);
  }
  locationWindow = modal.Show(title, buttons);
}

}  // namespace karvoss
