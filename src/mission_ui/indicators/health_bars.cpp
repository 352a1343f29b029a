/*
 * Polls an actor's health each frame and turns it into the fill of a bar, once for a boss and once
 * for a friendly car. When the boss's health is down to zero, its bar hands over to the death
 * announcement and hides, and the announcement hides itself after one run of its animation.
 */
#include "mission_ui/indicators/health_bars.h"

#include "mission/managers/base_manager.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui_image.h"
#include "vehicles/actors/damage_actor.h"

namespace karvoss {

KV_REGISTER(GUIDeadAnimationBoss, GUIBossPbr, HUDFriendHpBar);

void GUIDeadAnimationBoss::StartDeadBoss(int id) {
  ShowOnly(PortretBoss, id);
  node->SetActive(true);
  HalloweenBoss->SetActive(MANBaseManager::typeGamePlay == LevelType::halloween);
  WestlandBoss->SetActive(MANLevelBuilder::Zovorevad());
  Start(HideAfterAnimation());
}

Routine GUIDeadAnimationBoss::HideAfterAnimation() {
  co_await RealSeconds(_animation->StateLength());
  node->SetActive(false);
}

void GUIBossPbr::SetPortrait(int id) { ShowOnly(bossesPortraits, id); }
void GUIBossPbr::ProgressHealth(float progress) { pbr->SetFill(progress); }

void GUIBossPbr::OnFrame() {
  if (!actor) return;
  ProgressHealth(actor->_currentHealth / actor->health);
  // The flag is never cleared, so the announcement starts only once for each bar.
  if (actor->_currentHealth != 0 || activeAnimation) return;
  activeAnimation = true;
  // `bossOrder` counts from 1 and the portraits from 0: order 3 shows portrait 2.
  KillBoss->StartDeadBoss(running_mission::Task().bossOrder - 1);
  SetPbr(false);
}

void HUDFriendHpBar::Init(Ref<CONDamageActor> actor) {
  if (actor) support = actor;
}

void HUDFriendHpBar::SetIsSupport(bool isSupport) {
  SetShown(imageSupport, isSupport);
  SetShown(imageCompanion, !isSupport);
}

void HUDFriendHpBar::OnFrame() {
  if (support) pbr->SetFill(support->_currentHealth / support->health);
}

}  // namespace karvoss
