// The large bars at the edge of the display.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class CONDamageActor;
class UiImage;

// Announces a boss's death, and hides itself again.
class GUIDeadAnimationBoss : public Component {
 public:
  void StartDeadBoss(int id);

 private:
  Routine HideAfterAnimation();

  std::vector<Ref<Node>> PortretBoss;  // By boss order.
  Ref<Node> HalloweenBoss, WestlandBoss;
  Ref<Animator> _animation;

  KV_FIELDS(GUIDeadAnimationBoss, Component, PortretBoss, HalloweenBoss, WestlandBoss, _animation);
};

class GUIBossPbr : public Component {
 public:
  Ref<CONDamageActor> actor;

  void SetPbr(bool enable) { node->SetActive(enable); }
  void SetPortrait(int id);
  void ProgressHealth(float progress);

  void OnFrame() override;

 private:
  std::vector<Ref<Node>> bossesPortraits;  // By boss order.
  Ref<UiImage> pbr;
  Ref<GUIDeadAnimationBoss> KillBoss;
  bool activeAnimation = false;

  KV_FIELDS(GUIBossPbr, Component, bossesPortraits, pbr, KillBoss);
};

// The health of the companion or of the car that is escorted.
class HUDFriendHpBar : public Component {
 public:
  // An empty actor is ignored.
  void Init(Ref<CONDamageActor> actor);
  bool Active() const { return node->IsActive(); }
  void SetActive(bool active) { node->SetActive(active); }
  void SetIsSupport(bool isSupport);

  void OnFrame() override;

 private:
  Ref<CONDamageActor> support;
  Ref<UiImage> pbr, imageCompanion, imageSupport;

  KV_FIELDS(HUDFriendHpBar, Component, pbr, imageCompanion, imageSupport);
};

}  // namespace karvoss
