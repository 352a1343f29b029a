/*
 * Runs the boss fight as one routine that goes through three stages, each lasting until health
 * falls to a given share. A stage launches volleys as routines of their own whenever the shared
 * timer `currentTime` exceeds its pause. Death plays the animation and, after a delay, reports the
 * mission as finished.
 */
#include "vehicles/enemies/ghost_boss.h"

#include "mission/managers/base_manager.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/scene/templates.h"
#include "vehicles/weapons/rocket_bomb.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

constexpr float kSecondStageAt = 0.66f;  // Shares of its health.
constexpr float kThirdStageAt = 0.33f;
constexpr float kVolleyLeadPerRocket = 3;
constexpr float kVolleyDepthScatter = 1.5f;
constexpr float kSecondsUntilWin = 4;

}  // namespace

KV_REGISTER(CONGhostBoss);

void CONGhostBoss::OnCreate() { rocket = Templates::Load(PATHHALLOWEENROCKET); }

void CONGhostBoss::OnEnable() {
  CONEnemyShootable::OnEnable();
  if (!allPatterns.empty()) Start(Fight());
}

void CONGhostBoss::OnFrame() {
  CONEnemyShootable::OnFrame();
  currentTime += Time::Delta();
}

Routine CONGhostBoss::Fight() {
  co_await NextFrame();
  // Levels beyond the list use its last pattern: level 5 with three patterns takes index 2. The
  // list can't be empty, as `OnEnable` checks that before it starts the fight.
  const PatternBoss plan = allPatterns[Clamp(difficulty, 0, static_cast<int>(allPatterns.size()) - 1)];
  co_await Stage(kSecondStageAt, plan.cooldownRocketStage1, plan.countRocketsStage1, plan.rocketDamage);
  // Each of the first two stages ends with the loss of a gun, so the boss needs at least two; `at`
  // throws otherwise.
  weapons.at(0)->node->SetActive(false);
  co_await Stage(kThirdStageAt, plan.cooldownRocketStage2, plan.countRocketsStage2, plan.rocketDamage);
  weapons.at(1)->node->SetActive(false);
  co_await Stage(0, plan.cooldownRocketStage3, plan.countRocketsStage3, plan.rocketDamage);
}

Routine CONGhostBoss::Stage(float untilHealthShare, float pause, int rockets, float damage) {
  animationBoss->SetTrigger("Stage");
  while (Health() / MaxHealth() > untilHealthShare) {
    if (currentTime > pause && !players.empty()) Start(Volley(rockets, damage));
    co_await NextFrame();
  }
}

Routine CONGhostBoss::Volley(int count, float damage) {
  // Reset at the start and not after the last rocket, so volleys overlap when the pause is shorter
  // than the launches take.
  currentTime = 0;
  // The target's position is read once for the whole volley. Four rockets start 9 units back, and
  // with a spacing of 3 the last one comes down level with that position.
  const Vec3 first = players.front()->CarPosition() -
                     kRight * (kVolleyLeadPerRocket * static_cast<float>(count - 1)) +
                     kForward * Random::Range(-kVolleyDepthScatter, kVolleyDepthScatter);
  for (int i = 0; i < count; ++i) {
    co_await Seconds(Random::Range(0.1f, 0.5f));
    const int spacing = Random::Range(3, 6);
    LaunchRocket(first + kRight * static_cast<float>(spacing * i), damage);
  }
}

void CONGhostBoss::LaunchRocket(Vec3 position, float damage) {
  const Ref<Node> marker = Pool::instance()->GetInstantiated(rocket);
  marker->SetActive(true);
  marker->Get<ACTRocketBomb>()->SetRocket(position, timeRocketFall, damage, rocketLaunch);
}

void CONGhostBoss::DeathCondition() {
  animationBoss->SetTrigger("Dead");
  Start(Win());
  deathAnimation->SetActive(true);
}

Routine CONGhostBoss::Win() {
  co_await Seconds(kSecondsUntilWin);
  MANBaseManager::Instance()->OnTaskState(true, MANTaskManager::eTypeOver::Finish);
}

}  // namespace karvoss
