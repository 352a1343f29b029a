// Plays the whole campaign from an empty profile, as a simple player would: through the real screens, with a
// finger and keys, spending what it earns and waiting out what it cannot pay to hurry.
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/remote/kv_game_config.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/model/gui_garage_model.h"
#include "platform/app/application.h"
#include "platform/scene/scenes.h"
#include "platform/time/clock.h"
#include "platform/ui/ui_queries.h"
#include "tool/play/autopilot.h"
#include "tool/play/on_screen.h"
#include "tool/play/playthrough.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

using GameState = MANGameManager::eStates;

constexpr double kLongestMission = 300;         // Real seconds.
constexpr double kLongestCampaign = 12 * 3600;  // Seconds of play.
constexpr int kLossesToGiveUp = 3;
constexpr int kTopLevel = ProgressCokies::Shop::Car::kHighestLevel;
constexpr int kGamePlusMissionsToPlay = 1;
// A screen that shows the same words for so long, whatever is pressed, is a dead end.
constexpr double kLongestStandstill = 180;
// So long without a mission, in seconds of play, is going round in circles.
constexpr double kLongestBetweenMissions = 1200;
constexpr double kLongestWait = 12 * 3600;

struct Options {
  bool gasOnly = false;
  bool verbose = false;
} options;

// The buttons that lead on wherever they are offered, in the order a player would try them.
constexpr std::array kOnward{"Consent/Yes",
                             "Click to start",
                             "Later",
                             "Panel/Next",
                             "GiverDialog/Accept",
                             "GiverDialog/Skip",
                             "Frame/Close",
                             "Collect",
                             "Marshal",
                             "Widow",
                             "Doc",
                             "Sparks",
                             "Accept",
                             "SaloonDoor",
                             "Strip/LeaveShop"};
constexpr std::array kAfterMission{"Apology/Continue", "WoodBox", "SilverBox", "GoldBox",
                                   "LastBox",          "Onward",  "Panel/Next"};
constexpr std::array kGarageLessons{"Lesson/Next", "TaughtStat", "TaughtOffer/Upgrade",
                                    "TaughtTimers/Install", "Panel/Next"};
constexpr std::array kStats{"Damage", "Armor", "Speed", "Fuel"};

bool TapIfOffered(std::string_view target) {
  const std::optional<Vec2> point = OnScreen::TapPoint(target);
  if (point) {
    if (options.verbose) fmt::print("  > tap {}\n", target);
    Playthrough::TapAt(*point);
  }
  return point.has_value();
}

template <size_t N>
bool TapFirstOffered(const std::array<const char*, N>& targets) {
  return std::ranges::any_of(targets, [](const char* target) { return TapIfOffered(target); });
}

void Settle() {
  Playthrough::Wait(0.5);
  if (!Playthrough::WaitUntil([] { return !MANGameManager::transiting; }, 30))
    throw Failure("a scene change does not end");
}

// What a row of the table says about one mission.
struct Tally {
  int tries = 0;
  int coinsEarned = 0;
};

class Player {
 public:
  void Play() {
    Playthrough::Step();
    changedAt_ = Time::Real();
    fmt::print("{:<10} {:>5}  {:<14} {:<7} {:>7} {:>7} {:>8} {:>8}\n", "mission", "tries", "car", "levels",
               "earned", "coins", "played", "waited");
    while (!IsFinished()) {
      Move();
      CheckForDeadEnd();
      if (Time::Real() > kLongestCampaign) throw Failure("the campaign takes too long");
    }
    if (!sawEpilogue_) throw Failure("game plus began without the epilogue");
    fmt::print("cars earned: {}\n", fmt::join(EarnedCars(), ", "));
    fmt::print("{} missions won in {:.0f} minutes played and {:.0f} waited\n", missionsWon_,
               Time::Real() / 60, waited_ / 60);
  }

 private:
  // Owned, or with all the blueprints that it takes.
  static std::vector<std::string> EarnedCars() {
    std::vector<std::string> earned;
    const auto& rows = ConfigLoader::CarUpgrade()->Cars;
    for (size_t car = 0; car < rows.size(); ++car) {
      const ProgressCokies::Shop::Car& saved = ProgressCokies::shop().cars.at(car);
      if (saved.bought || saved.bluePrint >= rows[car].CountBluePrint) earned.push_back(rows[car].NameCar);
    }
    return earned;
  }

  bool IsFinished() const { return gamePlusWins_ >= kGamePlusMissionsToPlay; }

  void Move() {
    Settle();
    if (!sawEpilogue_ && OnScreen::IsVisible("Epilogue")) {
      sawEpilogue_ = true;
      fmt::print("epilogue\n");
    }
    const GameState state = MANGameManager::CurrentState();
    if (Scenes::IsLoaded("HUD")) return PlayMission();
    if (state == GameState::Garage) return VisitGarage();
    if (state == GameState::Shop || OnScreen::IsVisible("AboutFuel")) return LeaveShop();
    if (ShouldVisitGarage() && TapIfOffered("GarageDoor")) return;
    if (EnterGamePlus()) return;
    if (!TapFirstOffered(kOnward)) TapIfOffered("Strip/Back") || TapIfOffered("MapTable");
  }

  // Once the saloon has paid for the last boss, on the map.
  bool EnterGamePlus() const {
    if (ProgressCokies::progressGame().PlayGamePlus) return false;
    if (OnScreen::IsVisible("SaloonDoor/Reward")) return TapIfOffered("GamePlusWindow/Frame/Close");
    if (TapIfOffered("GamePlusWindow/Switch") || TapIfOffered("CampaignMap/GamePlusButton")) return true;
    return sawEpilogue_ && MANGameManager::CurrentState() == GameState::CrossMenu && TapIfOffered("MapTable");
  }

  // ---- Missions

  void PlayMission() {
    const Autopilot::Style style = options.gasOnly ? Autopilot::Style::GasOnly : Autopilot::Style::Fighter;
    const Autopilot::Report report = Autopilot(style).Drive(kLongestMission);
    const SCRTasksRelations::TaskItem* task = MANBaseManager::task;
    if (options.verbose && task && report.verdict) {
      fmt::print("  > {} {}: health {}%, fuel {}%\n", task->name, EnumName(report.verdict->reason),
                 report.healthPercent, report.fuelPercent);
    }
    if (task && report.verdict) Book(*task, *report.verdict, report.coins);
    LeaveMission();
    missionAt_ = Time::Real();
  }

  void LeaveMission() {
    const double end = Time::Real() + kLongestMission;
    while (Scenes::IsLoaded("HUD") && Time::Real() < end) {
      if (MANGameManager::CurrentState() == GameState::Shop) LeaveShop();
      for (const char* target : kAfterMission) TapIfOffered(target);
      Playthrough::Wait(0.5);
    }
    Settle();
  }

  void Book(const SCRTasksRelations::TaskItem& task, const MANRaceManager::Verdict& verdict, int coins) {
    const bool isGamePlus = ProgressCokies::progressGame().PlayGamePlus;
    const std::string name = fmt::format("{}{}", task.name, isGamePlus ? "+" : "");
    Tally& tally = tallies_[name];
    ++tally.tries;
    tally.coinsEarned += coins;
    if (!verdict.won) {
      if (++lossesRunning_ >= kLossesToGiveUp) {
        PrintRow(name, tally, "stopped", waited_);
        throw Failure("{} was lost {} times running: {}", name, lossesRunning_, EnumName(verdict.reason));
      }
      return;
    }
    lossesRunning_ = 0;
    ++missionsWon_;
    if (isGamePlus) ++gamePlusWins_;
    PrintRow(name, tally, "", waited_);
    tally = {};  // A mission of stages is offered again.
  }

  // Levels are those of rockets, armour, engine and tank.
  static void PrintRow(std::string_view name, const Tally& tally, std::string_view remark, double waited) {
    const int index = ProgressCokies::progressGame().choosenCar;
    const ProgressCokies::Shop::Car& car = ProgressCokies::shop().cars.at(index);
    fmt::print("{:<10} {:>5}  {:>2} {:<11} {}/{}/{}/{} {:>7} {:>7} {:>6.1f} m {:>6.1f} m {}\n", name,
               tally.tries, index, ConfigLoader::CarUpgrade()->Cars.at(index).NameCar, car.damageProgress,
               car.armorProgress, car.speedProgress, car.fuelProgress, tally.coinsEarned,
               ProgressCokies::shop().Money(), Time::Real() / 60, waited / 60, remark);
    std::fflush(stdout);
  }

  // ---- The shop opens where something is short; the player goes back and waits for fuel.

  void LeaveShop() {
    const bool wasFuel = OnScreen::IsVisible("AboutFuel");
    if (!TapIfOffered("Strip/LeaveShop")) Playthrough::PressKey(Key::Escape);
    Settle();
    if (wasFuel) WaitForFuel();
  }

  void WaitForFuel() {
    const ProgressCokies::ProgressGame& game = ProgressCokies::progressGame();
    const int missing = KVGameConfig::GetNeedFuel(game.choosenCar) - game.CountFuel();
    MoveClock(std::max(missing, 1) * KVGameConfig::GetFuelConfig().at("Restore") + 1);
  }

  void MoveClock(double seconds) {
    if (options.verbose) fmt::print("  > clock +{:.0f}s\n", seconds);
    // As a player who puts the game away meanwhile.
    Application::SetPaused(true);
    Playthrough::Step();
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Application::SetPaused(false);
    Playthrough::Wait(1);
    waited_ += seconds;
    changedAt_ = Time::Real();
  }

  // ---- The garage

  bool ShouldVisitGarage() const {
    if (options.gasOnly || !OnScreen::IsVisible("GarageDoor/Waiting")) return false;
    return Wealth() != wealthAtLastVisit_;
  }

  // Coins and blueprints; the garage offers nothing new while they stay the same.
  static std::vector<int> Wealth() {
    const ProgressCokies::Shop& shop = ProgressCokies::shop();
    std::vector<int> wealth{shop.Money(), shop.bluePrintArmor, shop.bluePrintDamage, shop.bluePrintFuel,
                            shop.bluePrintSpeed};
    for (const ProgressCokies::Shop::Car& car : shop.cars) wealth.push_back(car.bluePrint);
    return wealth;
  }

  void VisitGarage() {
    if (TapFirstOffered(kGarageLessons)) return;
    if (!options.gasOnly) {
      if (!hasBrowsed_) return BrowseCars();
      if (ShowCar(BestCar()) && Spend()) return;
    }
    wealthAtLastVisit_ = Wealth();
    hasBrowsed_ = false;
    TapIfOffered("Strip/Back") || (Playthrough::PressKey(Key::Escape), true);
  }

  // Goes once round the carousel, taking, building and opening whatever it can.
  void BrowseCars() {
    ShowCar(-1);  // To the left end.
    for (int before = -1; GUIGarageModel::currentCar != before;) {
      for (const char* target : {"Action/Take", "Action/Build", "Repair"}) {
        if (!TapIfOffered(target)) continue;
        Playthrough::Wait(1);
        if (OnScreen::IsVisible("Strip/LeaveShop")) LeaveShop();
      }
      before = GUIGarageModel::currentCar;
      if (!TapIfOffered("NextCar")) break;
      Playthrough::Wait(1);
    }
    hasBrowsed_ = true;
  }

  // The owned car that is strongest when fully upgraded, as the garage's bars show. Boss cars rest after
  // every mission, so the player builds up an ordinary car, the one that can always be driven.
  static int BestCar() {
    const auto& cars = ProgressCokies::shop().cars;
    const auto& table = ConfigLoader::CarUpgrade()->Cars;
    const auto armour = [](int index) { return KVGameConfig::GetValueConfig(index, "Armor", kTopLevel); };
    int best = -1;
    for (int car = 0; car < static_cast<int>(cars.size()); ++car) {
      if (!cars[car].bought || table[car].CarIsBoss || table[car].CarIsFullUpgrade) continue;
      if (best < 0 || armour(car) > armour(best)) best = car;
    }
    return best < 0 ? ProgressCokies::progressGame().choosenCar : best;
  }

  // The carousel ends at both sides; it is searched to the right, then to the left.
  static bool ShowCar(int car) {
    for (const char* arrow : {"NextCar", "PreviousCar"}) {
      for (int before = -1; GUIGarageModel::currentCar != before;) {
        if (GUIGarageModel::currentCar == car) return true;
        before = GUIGarageModel::currentCar;
        if (!TapIfOffered(arrow)) break;
        Playthrough::Wait(1);
      }
    }
    return false;
  }

  // One step of spending on the car on show; false when there is nothing left to do.
  bool Spend() {
    if (TapIfOffered("Timers/Install")) return true;
    if (const double left = LongestTimer(); left > 0) {
      // The player puts the game away and comes back when the work is done.
      if (left > kLongestWait) throw Failure("a garage timer runs for {:.0f} s", left);
      TapIfOffered("Strip/Back");
      Settle();
      MoveClock(left + 1);
      wealthAtLastVisit_.clear();
      hasBrowsed_ = false;
      return true;
    }
    for (const char* stat : kStats) {
      if (!OnScreen::IsVisible(fmt::format("Tiles/{}/Affordable", stat))) continue;
      TapIfOffered(fmt::format("Tiles/{}", stat));
      if (TapIfOffered("BuyPanel/Upgrade")) return true;
      TapIfOffered("BuyPanel/Close");
    }
    return false;
  }

  // Seconds until the last upgrade or building is done, as the garage's timers show.
  static double LongestTimer() {
    const ProgressCokies::Shop& shop = ProgressCokies::shop();
    const DateTime now = Clock::UtcNow();
    double longest = 0;
    for (const auto& timer : shop.upgrades) {
      if (!timer->ready)
        longest = std::max(longest, (timer->timerStart.AddSeconds(timer->totalTime) - now).TotalSeconds());
    }
    for (const ProgressCokies::Shop::Car& car : shop.cars) {
      if (car.building) longest = std::max(longest, (car.constructTime - now).TotalSeconds());
    }
    return longest;
  }

  // ---- Dead ends

  void CheckForDeadEnd() {
    std::string words = EnumName(MANGameManager::CurrentState());
    for (const ShownText& shown : VisibleTexts()) words += shown.text;
    std::erase_if(words, [](unsigned char letter) { return std::isdigit(letter); });  // Timers tick anywhere.
    const bool hasChanged = std::exchange(lastWords_, words) != words;
    if (std::exchange(lastWealth_, Wealth()) != lastWealth_ || hasChanged) changedAt_ = Time::Real();
    if (Time::Real() - missionAt_ > kLongestBetweenMissions) throw Failure("no mission is started");
    if (Time::Real() - changedAt_ > kLongestStandstill) throw Failure("the campaign is stuck");
  }

  std::map<std::string, Tally> tallies_;
  int lossesRunning_ = 0;
  int missionsWon_ = 0;
  int gamePlusWins_ = 0;
  bool sawEpilogue_ = false;
  bool hasBrowsed_ = false;
  double waited_ = 0;  // Seconds by which the clock was moved.
  std::vector<int> wealthAtLastVisit_;
  std::vector<int> lastWealth_;
  std::string lastWords_;
  double changedAt_ = 0;
  double missionAt_ = 0;
};

void Run() {
  try {
    Player().Play();
  } catch (const Failure&) {
    fmt::print(stderr, "{}", OnScreen::Describe());
    throw;
  }
}

KV_TOOL_COMMAND({.name = "campaign",
                 .help = "Play the campaign from an empty profile to game plus, as a simple player would",
                 .options = {{"--gas-only", &options.gasOnly,
                              "Do what the tutorials force, and otherwise only hold the gas and buy nothing"},
                             {"--taps", &options.verbose, "Print each tap"}},
                 .run = &Run});

}  // namespace
}  // namespace karvoss
