/*
 * Drives the race tracker with on-screen controls. The scene's nodes go to Init once at the start;
 * each frame then ranks them, creeps the rivals on and draws the buttons and figures. Restart
 * reloads the active scene, because Init only appends and could not reset a race by itself.
 */
#include "devtools/race/race_manager_example.h"

#include "platform/maths/random.h"
#include "platform/panels/panels.h"
#include "platform/scene/scenes.h"

namespace karvoss {
namespace {

// Units a frame, whatever the frame time.
constexpr float kLeastCreep = 0.001f;
constexpr float kMostCreep = 0.05f;

}  // namespace

KV_REGISTER(RaceManagerExample);

std::string RaceManagerExample::ElapsedText(float seconds) {
  // 75.9 seconds become 75 and read 1:15; 5 seconds read 0:05.
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void RaceManagerExample::OnStart() { Init(obj_Car, obj_Finish, obj_enemies); }

void RaceManagerExample::OnFrame() {
  RaceManagerBase::OnFrame();
  // Asked after the base's frame, since that may have ended the race through OnLose.
  if (isStarted()) {
    for (const Ref<Node>& rival : obj_enemies) {
      if (rival) rival->SetPosition(rival->Position() + Vec3{Random::Range(kLeastCreep, kMostCreep), 0, 0});
    }
  }
  DrawControls();
}

void RaceManagerExample::OnPositionChanged() {
  RaceManagerBase::OnPositionChanged();
  // The list also holds the finish marker, hence the 1 less. It shrinks as cars vanish, while
  // totalCars keeps the starting number.
  Log::Info("{}/{}/{}", position(), std::ssize(carTransforms()) - 1, totalCars());
}

void RaceManagerExample::OnLose() {
  RaceManagerBase::OnLose();
  Log::Info("OnLose");
}

void RaceManagerExample::OnFinish() {
  RaceManagerBase::OnFinish();
  Log::Info("OnFinish");
}

void RaceManagerExample::DrawControls() {
  if (!isStarted() && Panels::Button({10, 10, 100, 75}, "Start Race")) StartRace();
  Panels::Label({10, 10, 100, 50}, ElapsedText(timeElapsed()));
  if (Panels::Button({350, 10, 100, 75}, "Restart")) Scenes::Load(Scenes::Active());
  Panels::Label({150, 10, 150, 75}, fmt::format("position \t\t {}\nreal cars \t\t {}\nstart cars \t\t {}",
                                                position(), std::ssize(carTransforms()) - 1, totalCars()));
}

}  // namespace karvoss
