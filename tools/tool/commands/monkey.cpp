/*
 * Plays the game with random input until a set time is used up. Each round builds a save, makes
 * weighted random moves on it for up to 300 seconds, and folds the resulting save into a
 * fingerprint. After each move the balances and the words on screen are checked. A broken check
 * throws Failure, which ends the whole run after the screen has been described on stderr. Time,
 * the moves made and the screens seen add up across the rounds.
 */
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/input/input.h"
#include "platform/maths/random.h"
#include "platform/render/screen.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_queries.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"
#include "tool/tool_command.h"

namespace karvoss {
namespace {

// A limit checked between moves, so a round can overrun by the length of its last move.
constexpr double kSecondsOnOneSave = 300;
// So long with the same words on screen, whatever is pressed, is a dead end.
constexpr double kLongestStandstill = 120;
constexpr std::array kLastMissionWon{-1, 4, 18, 39};  // A new, an early, a middle and a finished campaign.

double minutes = 5;
// A week by the game's clock, far beyond any run that finds something, and one that ends.
constexpr double kMostMinutes = 7 * 24 * 60;
// Has no effect on rounds with a new campaign, since BeginSave returns before the scrambling.
bool absurd = false;

// Plays without sense or mercy. Its seed replays a failure; --verbose prints each move.
class Monkey {
 public:
  // The first save is drawn by chance and the next ones follow in the table's order, wrapping
  // round. A run of 720 seconds has rounds ending at about 300, 600 and 720; the default 5 minutes
  // covers a single save.
  void Run(double seconds) {
    for (size_t round = chance_.Range(0, kLastMissionWon.size()); played_ < seconds; ++round) {
      BeginSave(kLastMissionWon[round % kLastMissionWon.size()]);
      for (const double end = std::min(played_ + kSecondsOnOneSave, seconds); played_ < end;) Move();
      // Must come before the next BeginSave, which starts afresh.
      FoldSave();
    }
    fmt::print("{} moves in {:.0f} minutes, {} different screens, fingerprint {:016x}\n", moves_,
               played_ / 60, screens_.size(), fingerprint_);
  }

 private:
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };

  void BeginSave(int lastMissionWon) {
    Playthrough::StartAfresh();
    Playthrough::Step();
    // Restarts the standstill count, so that time spent on the last save's final screen is not
    // held against this one.
    changedAt_ = played_;
    if (lastMissionWon < 0) return;
    Script::Do("skip-tutorials");
    Script::Do(fmt::format("win-up-to {}", lastMissionWon));
    ProgressCokies::Shop& shop = ProgressCokies::shop();
    // With mission 18 as the last one won, this gives 14400 money, 216 premMoney and 18 of each
    // blueprint.
    shop.money = 800 * lastMissionWon;
    shop.premMoney = 12 * lastMissionWon;
    shop.bluePrintArmor = shop.bluePrintDamage = shop.bluePrintFuel = shop.bluePrintSpeed = lastMissionWon;
    if (absurd) Script::Do("scramble-save 12");
    Playthrough::Restart();
    Playthrough::Step();
  }

  void Move() {
    // The weights add up to 196, so a tap on a control makes up 110 of 196 moves, and a restart or
    // a kill one each.
    static constexpr Habit kHabits[] = {{110, &Monkey::TapControl}, {14, &Monkey::TapAnywhere},
                                        {8, &Monkey::Swipe},        {14, &Monkey::PressKey},
                                        {36, &Monkey::Linger},      {6, &Monkey::Stutter},
                                        {4, &Monkey::LeaveWindow},  {2, &Monkey::JumpClock},
                                        {1, &Monkey::Restart},      {1, &Monkey::Kill}};
    // The sum is taken from the table, so weights can change freely. The upper bound is excluded:
    // a roll equal to the sum would match no habit, and the end iterator would be dereferenced.
    int roll = chance_.Range(0, std::transform_reduce(std::begin(kHabits), std::end(kHabits), 0, std::plus{},
                                                      std::mem_fn(&Habit::weight)));
    const double before = Time::Real();
    (this->*std::ranges::find_if(kHabits, [&roll](const Habit& habit) {
              // Takes off weights until the roll drops below zero. Roll 109 becomes -1 at the
              // first habit and taps a control; roll 110 becomes 0 there, then -14, and taps
              // anywhere.
              return (roll -= habit.weight) < 0;
            })->act)();
    Playthrough::Wait(chance_.Range(0.f, 0.3f));
    // A clock that reads lower after the move than before it counts as no time, so played_ cannot
    // shrink.
    played_ += std::max(Time::Real() - before, 0.0);
    ++moves_;
    CheckBalances();
    CheckForDeadEnd();
  }

  Vec2 AnyPixel() { return Vec2{chance_.Value(), chance_.Value()} * Screen::Size(); }
  bool OneIn(int count) { return chance_.Range(0, count) == 0; }

  void TapControl() {
    const std::vector<Ref<Node>> controls = OnScreen::Tappable();
    if (controls.empty()) return;
    const Ref<Node> control = controls[chance_.Range(0, static_cast<int>(controls.size()))];
    // Found once, before the taps, so a triple tap hits the same pixel even if the first tap has
    // changed the screen.
    const Vec2 pixel = OnScreen::TapPoint(control).value();
    const int taps = OneIn(5) ? 3 : 1;
    Log::Info("> tap {} x{}", control->Path(), taps);
    for (int i = 0; i < taps; ++i) Playthrough::TapAt(pixel);
  }

  void TapAnywhere() { Script::Do(fmt::format("tap at {:.3f} {:.3f}", chance_.Value(), chance_.Value())); }

  void Swipe() {
    Log::Info("> swipe");
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    Playthrough::Swipe(from, to, chance_.Range(0.05f, 0.6f));
  }

  // Escape is listed three times to make it three presses in eight.
  void PressKey() {
    constexpr std::array kKeys{"Escape", "Escape", "Escape", "Z", "X", "Space", "Down", "Enter"};
    Script::Do(fmt::format("key {}", kKeys[chance_.Range(0, kKeys.size())]));
  }

  // In a mission it holds the gas for a while, so that results and rewards are reached too.
  void Linger() {
    const bool isDriving = MANGameManager::CurrentState() == MANGameManager::eStates::Game;
    Script::Do(isDriving ? fmt::format("key Up {}", chance_.Range(2, 25)) : "wait 1");
  }

  // The usual frame time is put back only after a wait, so that what the tap sets off also runs in
  // long frames.
  void Stutter() {
    const double usual = Playthrough::FrameTime();
    Playthrough::SetFrameTime(chance_.Range(0.1f, 0.6f));
    TapControl();
    Playthrough::Wait(1);
    Playthrough::SetFrameTime(usual);
  }

  void LeaveWindow() {
    for (const char* line :
         {"focus false", "wait 0.2", "minimised true", "clock +40s", "minimised false", "focus true"})
      Script::Do(line);
  }

  // One jump in four goes back. Two in three are of 1 to 199 minutes, the others of up to 4999,
  // which is over three days.
  void JumpClock() {
    const char sign = OneIn(4) ? '-' : '+';
    Script::Do(fmt::format("clock {}{}m", sign, chance_.Range(1, OneIn(3) ? 5000 : 200)));
  }

  void Restart() { Script::Do("restart"); }

  void Kill() { Script::Do("kill"); }

  static void CheckBalances() {
    const ProgressCokies::Shop& shop = ProgressCokies::shop();
    const std::array balances{shop.money,
                              shop.premMoney,
                              shop.bluePrintArmor,
                              shop.bluePrintDamage,
                              shop.bluePrintFuel,
                              shop.bluePrintSpeed,
                              ProgressCokies::progressGame().countFuel};
    if (std::ranges::min(balances) < 0) throw Failure("a balance is negative: {}", fmt::join(balances, ", "));
  }

  // Two runs with the same seed must see the same screens, figures and all, and end with the same saves.
  void Fold(std::string_view text) {
    constexpr uint64_t kPrime = 1'099'511'628'211;
    // The multiplication makes the order of the texts count. The values of std::hash depend on the
    // standard library, so compare fingerprints from the same build.
    fingerprint_ = (fingerprint_ ^ std::hash<std::string_view>{}(text)) * kPrime;
  }

  void FoldSave() {
    // Brings the store up to date before it is read.
    ProgressCokies::Save();
    for (const auto& [key, value] : Profile::Store().All()) Fold(key + value);
  }

  void CheckForDeadEnd() {
    std::string words = EnumName(MANGameManager::CurrentState());
    for (const ShownText& shown : VisibleTexts()) words += shown.text;
    // Folded while the digits are still there: the fingerprint takes in the figures, while the
    // tests below treat "Fuel 12" and "Fuel 13" as one screen.
    Fold(words);
    std::erase_if(words, [](unsigned char letter) { return std::isdigit(letter); });  // Timers tick anywhere.
    screens_.insert(std::hash<std::string>{}(words));
    if (std::exchange(lastWords_, words) != words) changedAt_ = played_;
    const bool isDriving =
        MANGameManager::CurrentState() == MANGameManager::eStates::Game && Time::Scale() > 0.5f;
    // Words may stay the same for long while driving, so a running mission with something to tap
    // counts as a change.
    if (isDriving && !OnScreen::Tappable().empty()) changedAt_ = played_;
    if (played_ - changedAt_ > kLongestStandstill) throw Failure("this screen has no way out");
  }

  // Seeded from the shared Random, and so by --seed, but drawn from separately: chance used by the
  // game does not alter the choice of moves.
  RandomStream chance_{static_cast<uint64_t>(Random::Range(0, std::numeric_limits<int>::max()))};
  double played_ = 0;
  double changedAt_ = 0;
  int moves_ = 0;
  uint64_t fingerprint_ = 0;
  std::string lastWords_;
  std::set<size_t> screens_;
};

void Run() {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(minutes > 0) || minutes > kMostMinutes)
    throw Failure("--minutes must be a number of minutes above 0 and at most {}, not {}.", kMostMinutes,
                  minutes);
  try {
    Monkey().Run(minutes * 60);
  } catch (const Failure&) {
    fmt::print(stderr, "{}", OnScreen::Describe());
    throw;
  }
}

KV_TOOL_COMMAND(
    {.name = "monkey",
     .help = "Throw random input, focus changes, slow frames, clock jumps and restarts at the game",
     .options = {{"--minutes", &minutes, "How long it plays, by the game's clock"},
                 {"--absurd", &absurd, "Begin from saves with nonsense in them"}},
     .run = &Run});

}  // namespace
}  // namespace karvoss
