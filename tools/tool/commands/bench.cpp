/*
 * Runs a fight or a menu scene for a fixed stretch of game time as fast as it will go and prints
 * the figures as one line of JSON. The command line fills the option variables, then a Bench loads
 * the scene, installs a drawing callback if one is wanted, warms up and measures. The callbacks
 * add up driver time and draw statistics in its members, which are cleared between warm-up and
 * measurement so that just the measured frames count.
 */
#include <sys/resource.h>

#include <chrono>

#include "platform/app/window.h"
#include "platform/input/input.h"
#include "platform/maths/random.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "tool/play/autopilot.h"
#include "tool/play/script.h"
#include "tool/tool_command.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/spawner_manager.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// These are seconds of game time; how long they take on the wall clock is what is being measured.
constexpr double kWarmUpSeconds = 4;
constexpr double kMeasuredSeconds = 25;
constexpr int kGunCarKinds = 4;  // The first rows of the enemy table.
constexpr int kEnemyLevel = 3;

bool draws = false;
bool offscreen = false;
int enemies = 8;
int mission = 4;
// Empty means the fight is measured.
std::string menu;

// The steady clock has no meaningful zero but never jumps, so only differences between two calls
// are of use.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Replaces one fallen enemy a frame, and keeps the player going.
void KeepFightAlive() {
  // Checked every frame, as figures from a mission that is over would not describe the fight.
  const Ref<MANBaseManager> manager = MANBaseManager::Instance();
  if (!manager) throw Failure("the mission ended before the measurement did");
  manager->playerControlls->immortal = true;
  // At most one arrives per frame, so eight missing enemies take eight frames to replace and the
  // cost of spawning is spread out.
  if (manager->enemyManager->CountEnemies() >= enemies) return;
  const Vec3 offset{Random::Range(-16.f, -6.f), 3, Random::Range(-3.f, 6.f)};
  MANSpawnerManager::SpawnEnemyVehicle(Random::Range(0, kGunCarKinds), kEnemyLevel,
                                       manager->playerControlls->CarPosition() + offset, 0, false);
}

class Bench {
 public:
  Bench() {
    if (offscreen) Graphics::OpenOffscreen();
    if (!draws) return;
    // Vertical sync would hold frames back to the pace of the display and hide the real speed.
    window_.emplace(WindowOptions{.title = "Karvoss bench",
                                  .width = Screen::Width(),
                                  .height = Screen::Height(),
                                  .verticalSync = false});
  }
  // The callbacks capture this object, so they must be gone before it is. The window is destroyed
  // after this body has run.
  ~Bench() { Playthrough::SetDrawing({}); }

  void Run() {
    Script::Do("skip-tutorials");
    Script::Do("win-up-to 3");
    // Undrawn, the frames of the fades cost next to nothing, and so the time is that of the load.
    const double before = WallSeconds();
    menu.empty() ? LoadFight() : Script::Do("load " + menu);
    const double load = WallSeconds() - before;
    // Comes after the load time is taken, so the drive to the start of the fight does not count as
    // loading.
    if (menu.empty()) DriveOff();
    if (window_) Playthrough::SetDrawing([this] { Draw(); });
    // With both options set, the window's callback stays in place.
    if (offscreen && !window_) Playthrough::SetDrawing([this] { DrawOffscreen(); });
    Play(kWarmUpSeconds);
    // The warm-up frames were drawn through the same callbacks and have already added to these
    // sums.
    inDriver_ = 0;
    drawCalls_ = triangles_ = 0;
    Report(Play(kMeasuredSeconds), load);
  }

 private:
  static void LoadFight() {
    if (!Autopilot::StartMission(mission, LevelType::normal))
      throw Failure("mission {} does not start", mission);
  }

  static void DriveOff() {
    Autopilot(Autopilot::Style::GasOnly).Drive(Playthrough::kPatience, [] {
      return MANBaseManager::Instance()->IsUnderWay();
    });
    // The key is left down, so that the car keeps going once the autopilot has returned.
    InputFeed::KeyDown(Key::Up);
  }

  void Draw() {
    // Driver time has two sources here: what showing the frame returns, and what Count adds from
    // the statistics.
    inDriver_ += window_->DrawAndShow();
    Count(Graphics::LastFrame());
  }
  // As captures and photos are drawn: smooth, whatever the renderer, and finished before the next frame.
  void DrawOffscreen() {
    Graphics::DrawFrame();
    Count(Graphics::LastFrame());
  }
  void Count(const Graphics::Statistics& frame) {
    inDriver_ += frame.secondsInDriver;
    drawCalls_ += frame.drawCalls;
    triangles_ += frame.triangles;
  }

  std::vector<double> Play(double seconds) {
    // The number of frames follows from the game's frame time, not from the speed of the machine:
    // at 60 frames a second, 25 s would be 1500 frames.
    std::vector<double> frames(RoundToInt(seconds / Playthrough::FrameTime()));
    for (double& frame : frames) {
      const double before = WallSeconds();
      // Inside the timed stretch, so the spawning is part of the frame's cost.
      if (menu.empty()) KeepFightAlive();
      Playthrough::Step();
      frame = WallSeconds() - before;
    }
    return frames;
  }

  void Report(std::vector<double> frames, double load) const {
    // Sorted for the percentile: of 1500 frames it picks index 1485, which leaves 14 slower ones.
    std::ranges::sort(frames);
    const double total = std::reduce(frames.begin(), frames.end());
    const auto count = static_cast<double>(frames.size());
    rusage usage{};
    // Linux gives ru_maxrss in KiB, hence the division for MiB. It is the peak of the whole
    // process, loading included.
    getrusage(RUSAGE_SELF, &usage);
    fmt::print(
        R"({{"sim_per_wall": {:.1f}, "fps": {:.1f}, "p99_ms": {:.1f}, "cpu_ms": {:.2f}, "rss_mib": {}, "load_s": {:.2f})"
        R"(, "draws": {:.0f}, "triangles": {:.0f}}})"
        "\n",
        kMeasuredSeconds / total, count / total, 1000 * frames.at(frames.size() * 99 / 100),
        1000 * (total - inDriver_) / count, usage.ru_maxrss / 1024, load, drawCalls_ / count,
        triangles_ / count);
  }

  std::optional<Window> window_;
  // Seconds, subtracted from the total to get the processor time per frame.
  double inDriver_ = 0;
  // Summed over the measured frames, for the figures per frame; zero when nothing is drawn.
  double drawCalls_ = 0;
  double triangles_ = 0;
};

// The Bench is made inside run because its constructor already reads the options.
KV_TOOL_COMMAND(
    {.name = "bench",
     .help = "Play a fixed fight as fast as it goes and print one line of figures; use the release build",
     .options = {{"--draw", &draws, "Show every frame in a window"},
                 {"--offscreen", &offscreen, "Draw every frame without a window, as captures are drawn"},
                 {"--enemies", &enemies, "How many are kept alive"},
                 {"--mission", &mission, "The campaign mission on whose track they fight"},
                 {"--menu", &menu, "Measure this scene instead, such as CrossMenu or GarageScene"}},
     .run = [] { Bench().Run(); }});

}  // namespace
}  // namespace karvoss
