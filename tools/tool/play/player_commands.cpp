// What a player does, and what happens to the device.
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/text/format.h"
#include "platform/text/languages.h"
#include "platform/time/clock.h"
#include "tool/play/on_screen.h"
#include "tool/play/script.h"

namespace karvoss {
namespace {

constexpr double kSwipeSeconds = 0.3;

// "at X Y" in fractions of the screen from its top left, as on a screenshot; or a target.
Vec2 TakePoint(Words& words) {
  if (!words.Skip("at")) return Playthrough::Reach(words.Text());
  const double x = words.Number();
  return Vec2{x, 1 - words.Number()} * Screen::Size();
}

Key TakeKey(Words& words) {
  const std::string name = words.Text();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw Failure("there is no key \"{}\"", name);
  return *key;
}

// "+90s", "-2h"
TimeSpan ParseSpan(const std::string& text) {
  const std::map<char, double> secondsIn{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
  const std::optional<double> amount = ParseDouble(text.substr(0, text.size() - 1));
  if (!amount || !secondsIn.contains(text.back()))
    throw Failure("\"{}\" is no span of time, such as +90s or -2h", text);
  return TimeSpan::FromSeconds(*amount * secondsIn.at(text.back()));
}

void Tap(Words& words) { Playthrough::TapAt(TakePoint(words)); }

void TapAny(Words& words) {
  std::optional<Vec2> point;
  while (!words.IsEmpty()) {
    const std::string target = words.Text();
    if (!point) point = OnScreen::TapPoint(target, true);
  }
  if (point) Playthrough::TapAt(*point);
}

void Hold(Words& words) {
  const Vec2 point = TakePoint(words);
  Playthrough::TapAt(point, words.Number());
}

void Swipe(Words& words) {
  const Vec2 from = TakePoint(words);
  if (!words.Skip("to")) throw Failure("expected \"to\"");
  const Vec2 to = TakePoint(words);
  Playthrough::Swipe(from, to, words.NumberOr(kSwipeSeconds));
}

void PressKey(Words& words) {
  const Key key = TakeKey(words);
  if (words.Skip("down")) return InputFeed::KeyDown(key);
  if (words.Skip("up")) return InputFeed::KeyUp(key);
  Playthrough::PressKey(key, words.NumberOr(0));
}

// Over a point, as a mouse would; fewer than 0 notches scroll down.
void TurnWheel(Words& words) {
  const Vec2 point = TakePoint(words);
  InputFeed::FingerMove(InputFeed::kMouseFinger, point);
  InputFeed::TurnWheel(static_cast<float>(words.Number()));
  Playthrough::Step();
}

void Type(Words& words) {
  InputFeed::Type(words.Text());
  Playthrough::Step();
}

void SetClock(Words& words) {
  if (words.Skip("zone")) return Clock::Simulate(Clock::UtcNow(), ParseSpan(words.Text()));
  const std::string when = words.Text();
  if (when.starts_with('+') || when.starts_with('-')) return Clock::Advance(ParseSpan(when));
  Clock::Simulate(DateTime::Parse(when), Clock::ZoneOffset(Clock::UtcNow()));
}

// Whole seconds, so that a check does not hang on the time of the frames.
Json ReadClock(Words& words) {
  constexpr const char* kPattern = "yyyy-MM-ddTHH:mm:ss";
  if (words.Skip("local")) return Clock::LocalNow().Format(kPattern);
  if (words.Skip("seconds")) return std::floor((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
  return Clock::UtcNow().Format(kPattern);
}

void Resize(Words& words) {
  const int width = words.Value().AsInt();
  Screen::SetSize(width, words.Value().AsInt());
}

// As if the process were killed: the next start finds only what had reached the disk.
void Kill(Words&) {
  const SettingsStore::Values onDisk = SettingsStore(Profile::File("settings.db")).All();
  Playthrough::Restart();
  for (const std::string& key : Settings::Keys()) {
    if (!onDisk.contains(key)) Settings::Remove(key);
  }
  for (const auto& [key, value] : onDisk) Settings::SetString(key, value);
}

KV_SCRIPT_COMMAND("tap", &Tap);
KV_SCRIPT_COMMAND("tap-any", &TapAny);
KV_SCRIPT_COMMAND("hold", &Hold);
KV_SCRIPT_COMMAND("swipe", &Swipe);
KV_SCRIPT_COMMAND("key", &PressKey);
KV_SCRIPT_COMMAND("type", &Type);
KV_SCRIPT_COMMAND("wheel", &TurnWheel);
KV_SCRIPT_COMMAND("wait", [](Words& words) { Playthrough::Wait(words.Number()); });
KV_SCRIPT_COMMAND("clock", &SetClock);
KV_SCRIPT_QUERY("clock", &ReadClock);
// The language of a first start follows it, so it goes before the game starts or after `restart` on a
// profile that has chosen no language.
KV_SCRIPT_COMMAND("culture", [](Words& words) { Languages::SetDeviceCulture(words.Text()); });
KV_SCRIPT_COMMAND("size", &Resize);
KV_SCRIPT_COMMAND("frame-time", [](Words& words) { Playthrough::SetFrameTime(words.Number()); });
KV_SCRIPT_COMMAND("focus", [](Words& words) { Application::SetFocus(words.Value().AsBool()); });
KV_SCRIPT_COMMAND("minimised", [](Words& words) { Application::SetPaused(words.Value().AsBool()); });
KV_SCRIPT_COMMAND("restart", [](Words&) { Playthrough::Restart(); });
KV_SCRIPT_COMMAND("kill", &Kill);

}  // namespace
}  // namespace karvoss
