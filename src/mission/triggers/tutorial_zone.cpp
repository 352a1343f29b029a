/*
 * Requests its tip on every stay step of a collider on the Player layer and withdraws it on exit,
 * watching the tips setting in between.
 */
#include "mission/triggers/tutorial_zone.h"

#include "core/save/progress_game.h"
#include "mission/managers/base_manager.h"

namespace karvoss {

KV_REGISTER(TRGTutorial);

void TRGTutorial::OnStart() { prevStay_ = ProgressCokies::progressGame().showTutorial; }

void TRGTutorial::OnTriggerStay(Ref<Collider> other) {
  if (!IsOnLayer(*other, "Player")) return;
  const bool showsTips = ProgressCokies::progressGame().showTutorial;
  // The exchange stores the present setting and returns the last one, so this branch runs just
  // when the setting goes from on to off.
  if (std::exchange(prevStay_, showsTips) && !showsTips) MANBaseManager::Instance()->SetTutorial(type, false);
  MANBaseManager::Instance()->SetTutorial(type, true);
}

void TRGTutorial::OnTriggerExit(Ref<Collider> other) {
  if (IsOnLayer(*other, "Player")) MANBaseManager::Instance()->SetTutorial(type, false);
}

}  // namespace karvoss
