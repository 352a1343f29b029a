/*
 * Sets off animations, wired calls, weather, falling bodies, sliding objects and sounds when
 * colliders enter. Each entry handler filters by tag, layer or its own state before it acts.
 * Volumes that fire once flip a flag as they do so, while the sound volume holds on to what it
 * plays so that an exit or a disable can stop it.
 */
#include "mission/triggers/scenery_triggers.h"

#include "core/helpers/helpers.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/over_time.h"

namespace karvoss {
namespace {

bool BelongsToPlayer(const Collider& collider) {
  // The tag is read from the body's node, not the collider's, and a collider without a body never
  // counts.
  return collider.Body() && collider.Body()->node->tag == "Player";
}

}  // namespace

KV_REGISTER(TRGAnimationActivator, TRGEventTrigger, CONTutorialVehicle, WeatherTrigger, Freezer,
            TransformChanging, SoundTrigger);

void TRGAnimationActivator::OnTriggerEnter(Ref<Collider> other) {
  if (targetAnimator && Helpers::HasParentTag("Player", other->node)) targetAnimator->SetTrigger(trigger);
}

void TRGEventTrigger::OnTriggerEnter(Ref<Collider> /*other*/) {
  if (!IsEnabled()) return;
  // Disabled before the calls go out, so a call that leads back here finds it already spent.
  SetEnabled(false);
  Invoke(onTriggerEnterTrigger);
}

void CONTutorialVehicle::OnTriggerEnter(Ref<Collider> other) {
  if (other->node->tag == collideWithTag) GenerateTrigger();
}

void WeatherTrigger::OnTriggerEnter(Ref<Collider> /*other*/) {
  // With `Once` set, the first entry reads true and leaves false behind, so later ones return;
  // without it, true is stored again.
  if (!std::exchange(work_, !Once)) return;
  Enable ? WeatherSystem::instance()->EnableEffect(Type) : WeatherSystem::instance()->DisableEffecct(Type);
}

void Freezer::OnTriggerEnter(Ref<Collider> other) {
  if (!CollideLayers.Contains(other->node->Layer())) return;
  Body->isKinematic = false;
  Body->WakeUp();
  if (DisableLayer) Body->node->SetLayer(Layers::Get("NonCollision"));
}

void TransformChanging::OnTriggerEnter(Ref<Collider> other) {
  // The layer is tested first, so a collider on another layer does not use up the single run.
  if (!CollideLayers.Contains(other->node->Layer()) || std::exchange(isChanged_, true)) return;
  if (DisableLayer) Target->SetLayer(Layers::Get("NonCollision"));
  Start(OverTime(time_,
                 [this](float share) { Target->SetPosition(Lerp(Target->Position(), finish_, share)); }));
}

void SoundTrigger::OnTriggerEnter(Ref<Collider> other) {
  // A second player collider must not start another sound, as the pointer to the first would be
  // lost.
  if (!sound_ && BelongsToPlayer(*other)) sound_ = Audio::PlayAction(type_, true);
}

void SoundTrigger::OnTriggerExit(Ref<Collider> other) {
  if (BelongsToPlayer(*other)) Silence();
}

void SoundTrigger::Silence() {
  // The pointer is cleared as the sound stops, so a disable after an exit does nothing and a new
  // entry can play again.
  if (sound_) std::exchange(sound_, nullptr)->Stop();
}

}  // namespace karvoss
