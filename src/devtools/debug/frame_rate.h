#pragma once

#include <string>

#include "platform/panels/panels.h"
#include "platform/scene/component.h"

namespace karvoss::Norvane::DebugModule {

// The debug bar's frame-rate window: the last reading, and the mean of all.
class HUDFPS : public Component {
 public:
  PanelRect startRect{10, 40, 75, 50};  // Its size follows the screen's.
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;  // Seconds of game time between readings.
  int nbDecimal = 1;

  void OnStart() override { Start(Measure()); }
  void OnFrame() override;

 private:
  Routine Measure();
  void TakeReading();
  void Draw();

  float accum = 0;  // The rates of the frames since the last reading, summed.
  int frames = 0;
  int64_t iFPStotal = 0;
  int readings_ = 0;
  Color color = kWhite;
  std::string sFPS;
  std::string sFPSavr;

  KV_FIELDS(HUDFPS, Component, updateColor, allowDrag, frequency, nbDecimal);
};

// A meter of its own, drawn as a button that restarts it.
class FPSMetter : public Component {
 public:
  int FramesPerSec = 0;
  int FramesPerLev = 0;  // The mean of the readings since the restart.

  static Ref<FPSMetter> instance();

  void Show(bool active);
  void Destroy() { node->Destroy(); }

  void OnFrame() override;

 private:
  void FPS();
  Routine Measure();

  RoutineHandle fpsEnumerator;

  KV_FIELDS(FPSMetter, Component, FramesPerSec, FramesPerLev, Show);
};

}  // namespace karvoss::Norvane::DebugModule
