#pragma once

#include "vehicles/enemies/enemy_shootable.h"

namespace karvoss {

class Animator;

// Calls down rockets around the player in three stages, losing a gun with each. Its death wins the mission.
class CONGhostBoss : public CONEnemyShootable {
 public:
  static constexpr const char* PATHHALLOWEENROCKET = "Halloween_rocket";

  // Cooldowns are seconds from the start of one volley to the next.
  struct PatternBoss {
    float cooldownRocketStage1 = 0;
    int countRocketsStage1 = 0;
    float cooldownRocketStage2 = 0;
    int countRocketsStage2 = 0;
    float cooldownRocketStage3 = 0;
    int countRocketsStage3 = 0;
    float rocketDamage = 0;

    KV_RECORD(PatternBoss, cooldownRocketStage1, countRocketsStage1, cooldownRocketStage2, countRocketsStage2,
              cooldownRocketStage3, countRocketsStage3, rocketDamage);
  };

  std::vector<PatternBoss> allPatterns;  // Indexed by the level itself.
  Ref<Animator> animationBoss;
  Ref<Node> deathAnimation;
  float timeRocketFall = 2.5f;  // Seconds.
  Pool::eTypePool rocketLaunch = Pool::eTypePool::Missile_1;

  void LaunchRocket(Vec3 position, float damage);

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 protected:
  void DeathCondition() override;

 private:
  Routine Fight();
  Routine Stage(float untilHealthShare, float pause, int rockets, float damage);
  Routine Volley(int count, float damage);
  Routine Win();

  Ref<Node> rocket;
  float currentTime = 0;

  KV_FIELDS(CONGhostBoss, CONEnemyShootable, allPatterns, animationBoss, deathAnimation, timeRocketFall,
            rocketLaunch);
};

}  // namespace karvoss
