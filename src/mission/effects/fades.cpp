/*
 * Changes looks over time in three ways: a picture fades in a routine that waits between its
 * steps, a fire's material is driven frame by frame, and a sky colour is written to the global
 * shader properties while its component is enabled.
 */
#include "mission/effects/fades.h"

#include "platform/maths/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/over_time.h"
#include "platform/ui/ui_graphic.h"

namespace karvoss {

namespace {

// Its own, since a shared stream drawn by an explosion's look would change the fight that follows it.
RandomStream flames(0xF1A3E5);

}  // namespace

KV_REGISTER(AlphaActor, ExplosionAnim, AmbientColor);

void AlphaActor::OnStart() {
  if (startAutomaticaly) Run();
}

void AlphaActor::Run() {
  Time::SetScale(1);
  Start(Fade());
}

Routine AlphaActor::Shift(Color from, Color to, float seconds) {
  // The colours are captured by value because the function is still called after Shift has
  // returned.
  return OverTime(seconds, [=, this](float share) { target->color = Lerp(from, to, share); });
}

Routine AlphaActor::Fade() {
  co_await Seconds(startDelay);
  if (inTime > 0) co_await Shift(startColor, finishColor, inTime);
  co_await Seconds(stayTime);
  if (outTime > 0) co_await Shift(finishColor, startColor, outTime);
  Invoke(callback);
}

void ExplosionAnim::OnEnable() {
  if (!mesh) mesh = node->Get<MeshRenderer>();
  currentTime_ = 0;
  mesh->OwnMaterial().SetFloat("_Amount", 2);
  mesh->OwnMaterial().SetFloat("_StartOffset", flames.Range(0.f, 10.f));
}

void ExplosionAnim::OnFrame() {
  constexpr float kPeriodsPerSecond = 9;
  constexpr float kLastPeriod = 5;
  currentTime_ += Time::Delta() * kPeriodsPerSecond;
  mesh->OwnMaterial().SetFloat("_Period", currentTime_);
  mesh->OwnMaterial().SetFloat("_RampOffset",
                               -0.5f * std::sin((currentTime_ - lifeTime / 4) / (lifeTime / 2) * kPi));
  // At 9 periods a second the fifth is passed after about 0.56 seconds, whatever lifeTime says.
  if (currentTime_ > kLastPeriod) node->SetActive(false);
}

void AmbientColor::OnEnable() {
  ShaderProperties::Global().SetColor("_SkyColor", color);
  ShaderProperties::Global().SetKeyword("USE_SKY", true);
}

void AmbientColor::OnFrame() { ShaderProperties::Global().SetColor("_SkyColor", color); }

void AmbientColor::OnDisable() { ShaderProperties::Global().SetKeyword("USE_SKY", false); }

}  // namespace karvoss
