/*
 * Sets off traps on touch: a grenade bursts and hides at once, while a mine waits for its delay
 * and then vanishes.
 */
#include "vehicles/weapons/traps.h"

#include "vehicles/weapons/splash.h"

namespace karvoss {

KV_REGISTER(ACTGranade, ACTMine);

void ACTGranade::OnTouch(Ref<Node>) {
  Splash{.centre = node->Position(),
         .radius = splashDistance,
         .power = _splashPower,
         .damage = damage,
         .kind = eTypeDamage::Explosion,
         .spared = {doNotTouch},
         .shakesCamera = false}
      .Burst();
  node->SetActive(false);
}

void ACTMine::OnTouch(Ref<Node> other) {
  // The tags are checked first, so a touch by something unlisted does not use up the mine's single
  // start.
  if (HasAnyParentTag(collideWithTags, other) && !std::exchange(deactivating, true)) Start(GoOff());
}

Routine ACTMine::GoOff() {
  co_await Seconds(_activateTime);
  Vanish();
}

}  // namespace karvoss
