/*
 * Plays the game one fixed-length frame at a time: a gesture puts finger or key events into
 * InputFeed, then runs frames so that the game can act on them. The waits and gestures run their
 * frames through Step, which starts the game on first use and throws once an unexpected error has
 * been logged. Log lines arrive through Hear, which collects nothing until WatchLog has been
 * called.
 */
#include "tool/play/playthrough.h"

#include "core/start_game.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/frames.h"
#include "platform/scene/scenes.h"
#include "platform/storage/profile.h"
#include "platform/text/format.h"
#include "tool/play/on_screen.h"

namespace karvoss {
namespace {

constexpr int kFinger = InputFeed::kMouseFinger;
constexpr float kStillness = 1.5f;  // Pixels a frame; a marker that bobs gently counts as standing still.

double frameTime = 1.0 / 60;
std::function<void()> drawing;
bool started = false;
KV_RESETS(started);

struct LogWatch {
  std::set<std::string> heard;
  std::vector<std::string> allowed;
  std::vector<std::string> unexpected;
  size_t reported = 0;
};

LogWatch logWatch;

void Hear(const LogEntry& entry) {
  const std::string text = entry.Text();
  // The echo of a script's own line would make every `logged` in it true.
  if (!text.starts_with("> ")) logWatch.heard.insert(text);
  // Judged when the line arrives, so a later AllowError does not excuse an error already heard.
  const auto covers = [&](const std::string& allowed) { return Contains(text, allowed); };
  if (entry.IsError() && std::ranges::none_of(logWatch.allowed, covers)) logWatch.unexpected.push_back(text);
}

}  // namespace

void Playthrough::BeginWith(const std::string& scene) {
  started = true;
  if (!scene.empty()) Scenes::Load(scene);
}

void Playthrough::Restart() { Application::ShutDown(); }

void Playthrough::StartAfresh() {
  Restart();
  Profile::Close();
  Profile::OpenTemporary();
}

void Playthrough::SetFrameTime(double seconds) {
  // Written this way round so that NaN is refused too.
  if (!(seconds > 0)) throw Failure("a frame must take some time");
  frameTime = seconds;
}

double Playthrough::FrameTime() { return frameTime; }

void Playthrough::SetDrawing(std::function<void()> draw) { drawing = std::move(draw); }

void Playthrough::Step() {
  if (!std::exchange(started, true)) StartGame();
  Frames::Step(frameTime, drawing);
  // Moved on before the throw, so that an error fails one step and not every later one. If
  // `unexpected` grows from 2 entries to 4, entry 2 is named and both stay in UnexpectedErrors.
  const size_t reported = std::exchange(logWatch.reported, logWatch.unexpected.size());
  if (reported < logWatch.unexpected.size())
    throw Failure("an error was logged: {}", logWatch.unexpected[reported]);
}

void Playthrough::Wait(double seconds) {
  // Whole frames, and at least one: at 1/60 s a frame, 0.5 is 30 frames and 0 is 1.
  for (int frames = std::max(RoundToInt(seconds / frameTime), 1); frames > 0; --frames) Step();
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, double seconds) {
  if (!started) Step();
  for (double waited = 0; !condition(); waited += frameTime) {
    if (waited >= seconds) return false;
    Step();
  }
  return true;
}

Vec2 Playthrough::Reach(const std::string& target) {
  std::optional<Vec2> point;
  const bool settled = WaitUntil([&] {
    // Needs a tap point in two frames running; a frame without one clears `point`, and the
    // comparison begins again.
    const std::optional<Vec2> before = std::exchange(point, OnScreen::TapPoint(target));
    return before && point && Distance(*before, *point) < kStillness;
  });
  // A target that can be tapped but never rests is still returned, at its last point, when the
  // time runs out.
  if (!settled && !point)
    throw Failure("\"{}\" cannot be tapped: {}", target, OnScreen::WhyUnreachable(target));
  return *point;
}

void Playthrough::TapAt(Vec2 pixel, double seconds) {
  InputFeed::FingerDown(kFinger, pixel);
  Wait(seconds);
  InputFeed::FingerUp(kFinger, pixel);
  Step();
}

void Playthrough::Swipe(Vec2 from, Vec2 to, double seconds) {
  InputFeed::FingerDown(kFinger, from);
  Step();
  // At 1/60 s a frame, 0.3 s makes 18 moves, the last of them exactly at `to`.
  const int frames = std::max(RoundToInt(seconds / frameTime), 2);
  for (int frame = 1; frame <= frames; ++frame) {
    InputFeed::FingerMove(kFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Step();
  }
  InputFeed::FingerUp(kFinger, to);
  Step();
}

void Playthrough::PressKey(Key key, double seconds) {
  InputFeed::KeyDown(key);
  Wait(seconds);
  InputFeed::KeyUp(key);
  Step();
}

void Playthrough::Screenshot(const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  Graphics::OpenOffscreen();
  Graphics::Capture().SavePng(file);
}

void Playthrough::WatchLog() { static const LogListener listener(&Hear); }

void Playthrough::AllowError(std::string text) { logWatch.allowed.push_back(std::move(text)); }

bool Playthrough::WasLogged(std::string_view text) {
  return std::ranges::any_of(logWatch.heard,
                             [text](const std::string& entry) { return Contains(entry, text); });
}

const std::vector<std::string>& Playthrough::UnexpectedErrors() { return logWatch.unexpected; }

}  // namespace karvoss
