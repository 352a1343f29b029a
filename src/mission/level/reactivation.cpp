/*
 * Switches nodes back on after a delay, either once for each pick-up that reports being disabled
 * or in an endless sweep over a fixed list.
 */
#include "mission/level/reactivation.h"

#include "platform/scene/search.h"

namespace karvoss {

KV_REGISTER(BoosterReactivator, MANBoosterReactivationManager, MANRestoreObjects);

void MANBoosterReactivationManager::OnCreate() {
  for (const Ref<BoosterReactivator>& booster : FindAll<BoosterReactivator>()) {
    booster->OnDisableObject += {this, &MANBoosterReactivationManager::ReactivationObject};
  }
}

// Started on the manager, because the pick-up's own node is switched off while the time runs. The
// node may be destroyed before it ends, hence the test.
Routine MANBoosterReactivationManager::WaitReactivation(Ref<Node> object, float time) {
  co_await Seconds(time);
  if (object) object->SetActive(true);
}

void MANRestoreObjects::OnEnable() {
  // Enabling the component again while the timer still runs must not add a second sweep.
  if (!timer_.IsRunning()) timer_ = Start(Timer());
}

Routine MANRestoreObjects::Timer() {
  while (true) {
    co_await Seconds(stepTime_);
    for (const Ref<Node>& object : openGOs_) {
      if (object) object->SetActive(true);
    }
  }
}

}  // namespace karvoss
