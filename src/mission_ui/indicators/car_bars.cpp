#include "mission_ui/indicators/car_bars.h"

#include "core/pools/car_pool_enemy.h"
#include "mission/triggers/activators.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/visible_hud_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "vehicles/enemies/enemy_shootable.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {
namespace {

// Below 1, an enemy looks a little healthier than it is.
constexpr float kEnemyBarExponent = 0.85f;

// The enemies that the level is known to hold. Bars for any others are made when they come.
size_t CountEnemies() {
  size_t count = FindAll<CONEnemyShootable>().size();
  if (const Ref<CarPoolEnemy> pool = CarPoolEnemy::Instance()) {
    for (const TypeCarInPool& kind : pool->Pool) count += kind.stackGameObject.size();
  } else {
    count += FindAll<TRGEnemyActivator>().size();
  }
  return count;
}

Ref<Node> FrameOf(const Ref<UiImage>& fill) { return fill->node->Parent(); }

}  // namespace

KV_REGISTER(CarBars);

void CarBars::OnCreate() { defaultWidth = UiRect::Of(FrameOf(view->HpBarImage))->Width(); }

void CarBars::OnStart() {
  for (size_t left = CountEnemies(); left > 0; --left) spareBars_.push_back(MakeEnemyBar());
  // A display without an ally's bar borrows the player's.
  if (!view->SupportHpBar) view->SupportHpBar = CopyBar(FrameOf(view->HpBarImage))->Child(0)->Get<UiImage>();
}

void CarBars::OnFrame() {
  for (const EnemyBar& bar : progressItems) {
    if (bar.car) bar.fill->SetFill(std::pow(bar.car->_currentHealth / bar.car->health, kEnemyBarExponent));
  }
  if (SupportCar && SupportCar->_currentHealth != 0)
    view->SupportHpBar->SetFill(SupportCar->_currentHealth / SupportCar->health);
}

void CarBars::RegisterPlayer(const CONDamageActor& car) {
  SetWidthProgressBar(car, FrameOf(view->HpBarImage));
}

void CarBars::RegisterPlayerBooster(float coef) {
  UiRect::Of(FrameOf(view->BoosterImage))->SetWidth(widthPlayerHp * coef * MULTIPLAYBOOSTERBAR);
}

void CarBars::RegisterSupport(Ref<CONDamageActor> car, Ref<CONPlayerControlls> controls) {
  SupportCar = car;
  car->onActorDead += {this, &CarBars::DeadSupport};
  SetWidthProgressBar(*car, FrameOf(view->SupportHpBar));
  FrameOf(view->SupportHpBar)->SetActive(true);
  if (!controls) return;
  Issupportcar = controls;
  SetShown(ParentOf(view->CountRocketFb), true);
}

void CarBars::DeadSupport() { FrameOf(view->SupportHpBar)->SetActive(false); }

void CarBars::RegisterEnemy(Ref<CONDamageActor> car) {
  if (spareBars_.empty()) spareBars_.push_back(MakeEnemyBar());
  EnemyBar& bar = progressItems.emplace_back(spareBars_.back());
  spareBars_.pop_back();
  bar.car = car;
  bar.frame->node->SetActive(true);
  SetWidthProgressBar(*car, bar.frame->node);
}

void CarBars::Follow(const Camera& camera, Ref<CONDamageActor> player) {
  const Ref<UiRect> display = view->node->Get<UiRect>();
  const auto hangOver = [&](Ref<Node> panel, const CONDamageActor& car) {
    const Vec3 point = camera.WorldToViewport(car.node->Position() + kUp * car.offsetUp);
    UiRect::Of(panel)->SetAnchoredPosition(display->FromViewport(point));
  };
  if (player) hangOver(view->StatPlayer, *player);
  for (const EnemyBar& bar : progressItems) {
    if (bar.car && bar.car->node->IsActive()) {
      hangOver(bar.frame->node, *bar.car);
    } else {
      SetShown(bar.frame, false);
    }
  }
  if (SupportCar) hangOver(view->StatFbUser, *SupportCar);
  if (Issupportcar) view->CountRocketFb->SetNumber(Issupportcar->_rockets);
}

void CarBars::SetWidthProgressBar(const CONDamageActor& car, Ref<Node> frame) {
  widthPlayerHp =
      defaultWidth * Lerp(MINPROGRESBARCOOF, MAXPROGRESBARCOOF, InverseLerp(MINHP, MAXHP, car.health));
  UiRect::Of(frame)->SetWidth(widthPlayerHp);
}

// Without a bar of its own, an enemy's is a copy of the player's, frame and all, so that it has a fill.
CarBars::EnemyBar CarBars::MakeEnemyBar() const {
  const Ref<Node> frame = CopyBar(FrameOf(view->HpEnemyBar ? view->HpEnemyBar : view->HpBarImage));
  return {UiRect::Of(frame), frame->Child(0)->Get<UiImage>()};
}

// A hidden copy among the bars over the cars. The player's stay drawn above every copy, so that in a crush of
// cars they can still read their own health.
Ref<Node> CarBars::CopyBar(Ref<Node> frame) const {
  const Ref<Node> copy = Instantiate(frame, view->ParentHpBar);
  copy->SetLocalScale(Vec3(1));
  copy->SetActive(false);
  if (view->StatPlayer && view->StatPlayer->Parent() == view->ParentHpBar)
    view->StatPlayer->MoveToLastSibling();
  return copy;
}

}  // namespace karvoss
