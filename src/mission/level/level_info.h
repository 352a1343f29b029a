// One entry of a level file. The fields' names are those of the file's elements.
#pragma once

#include "mission/objectives/death_match_manager.h"
#include "mission/triggers/game_trigger.h"
#include "mission/triggers/tutorial_zone.h"

namespace karvoss {

struct DeathMatchTrigger {
  Vec3 pos{};
  float needTime = 0;   // Seconds that the zone lasts.
  std::string needKey;  // The animator trigger that ends it.
  int idAnimator = 0;   // The level object that gets it.
  std::vector<DeathZoneCars> carItems;
  Vec3 sizeTrigger{1};
  KV_RECORD(DeathMatchTrigger, pos, needTime, needKey, idAnimator, carItems, sizeTrigger);
};

struct DecorItem {
  Vec3 pos{};
  Quat rotation = kNoRotation;
  std::string path;
  Vec3 scale{};
  KV_RECORD(DecorItem, pos, rotation, path, scale);
};

struct BoostersInfo {
  std::string goName;  // A template in "Boosters/".
  float value = 0;
  Vec3 pos{};
  KV_RECORD(BoostersInfo, goName, value, pos);
};

struct EnemyActivator {
  int type = 0;      // A row of the enemy table.
  int diff = 0;      // Counts from 1.
  float offset = 0;  // The car acts once the player is this far beyond `loc`.
  bool isBoss = false;
  Vec3 loc{};
  Vec3 spawnLoc{};  // Relative to `loc`.
  KV_RECORD(EnemyActivator, type, diff, offset, isBoss, loc, spawnLoc);
};

struct TutorialTrig {
  Vec3 pos{};
  TRGTutorial::eTypeTutorialTip type{};
  Vec3 center{};
  Vec3 size{};
  KV_RECORD(TutorialTrig, pos, type, center, size);
};

struct GameTriggers {
  Vec3 pos{};
  bool isactive = false;
  TRGGameTrigger::eTriggerType type{};
  TRGGameTrigger::eTypeActivator activatpr{};
  Vec3 center{};
  Vec3 size{};
  int idobject = 0;
  bool isKinematic = false;
  KV_RECORD(GameTriggers, pos, isactive, type, activatpr, center, size, idobject, isKinematic);
};

struct CompanionActivator {
  Vec3 position{};
  Vec3 spawnPosition{};     // Relative to `position`.
  float activPosition = 0;  // The companion drives once the player is this far beyond `position`.
  KV_RECORD(CompanionActivator, position, spawnPosition, activPosition);
};

struct LevelInfo {
  Vec3 start{};
  Vec3 startSecond{};  // Of the car to be stolen; zero for none.
  Vec3 finish{};
  std::vector<DeathMatchTrigger> deathMatch;
  std::vector<DecorItem> decors;
  std::vector<BoostersInfo> boosters;
  std::vector<EnemyActivator> enemies;
  std::vector<TutorialTrig> tutorials;
  std::vector<GameTriggers> gametrigger;
  std::vector<CompanionActivator> companionActivator;
  KV_RECORD(LevelInfo, start, startSecond, finish, deathMatch, decors, boosters, enemies, tutorials,
            gametrigger, companionActivator);
};

}  // namespace karvoss
