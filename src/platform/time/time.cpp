#include "platform/time/time.h"

#include <algorithm>

#include "platform/state/process_state.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

struct FrameTime {
  double real = 0;
  double game = 0;
  double physics = 0;  // The game time that has been simulated.
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool stepping = false;
};

FrameTime now;
KV_RESETS(now);

}  // namespace

float Time::Delta() { return now.stepping ? kPhysicsStep : now.delta; }
float Time::UnscaledDelta() { return now.unscaledDelta; }
float Time::Now() { return static_cast<float>(now.stepping ? now.physics : now.game); }
double Time::Real() { return now.real; }
int64_t Time::Frame() { return now.frame; }
float Time::Scale() { return now.scale; }
void Time::SetScale(float scale) { now.scale = scale > 0 ? scale : 0; }
float Time::PhysicsBlend() {
  return std::clamp(static_cast<float>(now.game - now.physics) / kPhysicsStep, 0.f, 1.f);
}
bool Time::InPhysicsStep() { return now.stepping; }

void Time::BeginFrame(double realSeconds) {
  ++now.frame;
  now.real += realSeconds;
  Clock::Advance(TimeSpan::FromSeconds(realSeconds));
  now.unscaledDelta = static_cast<float>(realSeconds);
  now.delta = std::min(now.unscaledDelta, kLongestFrame) * now.scale;
  now.game += now.delta;
}

bool Time::NextPhysicsStep() {
  now.stepping = now.physics + kPhysicsStep <= now.game;
  if (now.stepping) now.physics += kPhysicsStep;
  return now.stepping;
}

}  // namespace karvoss
