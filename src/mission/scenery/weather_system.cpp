/*
 * Switches kinds of weather by turning the emission of their particle systems on and off, and
 * drifts the whole set after a camera. While Enabled is off, neither the switches nor OnFrame do
 * anything.
 */
#include "mission/scenery/weather_system.h"

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

void SetEmission(const WeatherSystem::WeatherEffect& effect, bool emitting) {
  for (const Ref<ParticleSystem>& particles : effect.Effect) particles->emission = emitting;
}

}  // namespace

KV_REGISTER(WeatherSystem);

Ref<WeatherSystem> WeatherSystem::instance() {
  static Ref<WeatherSystem> stored;
  if (!stored) stored = Instantiate(Templates::Load<WeatherSystem>("Weather"));
  return stored;
}

void WeatherSystem::Init(bool enable, Ref<Camera> camera) {
  Enabled = enable;
  mainCamera_ = camera;
}

void WeatherSystem::EnableEffect(WeatherType type) {
  if (!Enabled) return;
  // In two passes, since kinds may share an emitter.
  for (const WeatherEffect& effect : WeatherEffects) SetEmission(effect, false);
  for (const WeatherEffect& effect : WeatherEffects) {
    if (effect.Type == type) SetEmission(effect, true);
  }
}

void WeatherSystem::DisableEffecct(WeatherType type) {
  for (const WeatherEffect& effect : WeatherEffects) {
    if (Enabled && effect.Type == type) SetEmission(effect, false);
  }
}

void WeatherSystem::OnFrame() {
  if (!Enabled || !mainCamera_) return;
  const Vec3 eye = mainCamera_->node->Position();
  // The first frame has no earlier position and counts as no movement. The position is kept even
  // with Move off, so turning Move on later brings no jump.
  const Vec3 step = eye - std::exchange(previousePosition_, eye).value_or(eye);
  // The step in x is held to one unit a frame, the step in y is not: with a share of 0.5, a step
  // of 3 along x gives 0.5.
  const Vec2 drift = MovementVelocity * Vec2(Clamp(step.x, -1.f, 1.f), step.y);
  if (Move) node->SetPosition(node->Position() + Vec3(drift * Clamp01(Time::Delta()), 0));
}

}  // namespace karvoss
