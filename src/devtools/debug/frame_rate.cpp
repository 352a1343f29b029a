/*
 * Two separate frame-rate displays, each with a routine that waits in game time. HUDFPS sums a
 * rate for each frame, and its routine turns the sum into the strings that Draw shows. FPSMetter
 * instead counts the frames that pass during a wait and divides them by the real time it took.
 */
#include "devtools/debug/frame_rate.h"

#include "platform/render/screen.h"
#include "platform/scene/search.h"
#include "platform/text/format.h"

namespace karvoss::Norvane::DebugModule {
namespace {

constexpr int kMostDecimals = 10;
constexpr float kGoodRate = 50;
constexpr float kPoorRate = 30;
constexpr Color kGreen{0, 1, 0};
constexpr Color kYellow{1, 235 / 255.f, 4 / 255.f};
constexpr Color kRed{1, 0, 0};

constexpr float kMeterPeriod = 0.5f;  // Seconds of game time.
constexpr PanelRect kMeterPlace{0, 30, 100, 100};

}  // namespace

KV_REGISTER(HUDFPS, FPSMetter);

void HUDFPS::OnFrame() {
  // While game time stands, a frame says nothing about the rate.
  if (Time::Delta() > 0) {
    // Dividing the scale by the game-time step gives the real rate: at half speed, a real frame of
    // 0.02 s has a step of 0.01, and 0.5 / 0.01 = 50.
    accum += Time::Scale() / Time::Delta();
    ++frames;
  }
  Draw();
}

Routine HUDFPS::Measure() {
  while (true) {
    // The first pass can come before any frame was counted, and the reading divides by that count.
    if (frames > 0) TakeReading();
    co_await Seconds(frequency);
  }
}

void HUDFPS::TakeReading() {
  // Reading and clearing in one step makes each reading cover only the frames since the last.
  const float rate = std::exchange(accum, 0) / static_cast<float>(std::exchange(frames, 0));
  // The mean is built from whole numbers: readings of 59.6 and 60.9 add up to 119, and 119 / 2
  // shows as 59.
  iFPStotal += TruncateToInt(rate);
  sFPS = FormatFixed(rate, Clamp(nbDecimal, 0, kMostDecimals));
  sFPSavr = std::to_string(iFPStotal / ++readings_);
  // Exactly 50 is green, and exactly 30 is already red.
  color = rate >= kGoodRate ? kGreen : rate > kPoorRate ? kYellow : kRed;
}

void HUDFPS::Draw() {
  const float screenHeight = Screen::Size().y;
  startRect.width = screenHeight / 5;
  startRect.height = screenHeight / 10;
  const PanelStyle style{std::trunc(screenHeight / 30), updateColor ? color : kWhite, true};
  Panels::Plate("Frame rate", startRect, allowDrag,
                [&] { Panels::Label(startRect, sFPS + " FPS\n" + sFPSavr + " AVR", style); });
}

Ref<FPSMetter> FPSMetter::instance() { return PersistentInstance<FPSMetter>("_fps metter instance"); }

void FPSMetter::Show(bool active) {
  node->SetActive(active);
  if (active) FPS();
}

void FPSMetter::OnFrame() {
  if (Panels::Button(kMeterPlace, fmt::format("{} / {}", FramesPerSec, FramesPerLev))) FPS();
}

void FPSMetter::FPS() {
  // The old routine has to stop first, or two of them would write to the same fields.
  fpsEnumerator.Stop();
  FramesPerSec = FramesPerLev = 0;
  fpsEnumerator = Start(Measure());
}

Routine FPSMetter::Measure() {
  int64_t sum = 0;
  for (int readings = 1;; ++readings) {
    const int64_t firstFrame = Time::Frame();
    const double began = Time::Real();
    co_await Seconds(kMeterPeriod);
    // Uses the real time that passed, since the wait runs in game time and ends on a frame: 31
    // frames in 0.52 s give 60.
    FramesPerSec = RoundToInt(static_cast<double>(Time::Frame() - firstFrame) / (Time::Real() - began));
    sum += FramesPerSec;
    FramesPerLev = static_cast<int>(sum / readings);
  }
}

}  // namespace karvoss::Norvane::DebugModule
