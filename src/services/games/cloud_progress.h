#pragma once

#include "core/save/achievements.h"
#include "core/save/halloween_event_mission.h"
#include "core/save/levels.h"
#include "core/save/mine.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "services/game_wrapper.h"

namespace karvoss {

// What the cloud copy holds. The daily tasks, the day missions and the chest stay on the device.
struct GameWrapper::CloudProgress {
  static CloudProgress FromProgress();

  // The other records may be missing from a copy that an older version wrote.
  bool HasEssentials() const { return game && shop && achs && levels; }
  void ReplaceProgress() const;

  std::shared_ptr<ProgressCokies::ProgressGame> game;
  std::shared_ptr<ProgressCokies::Shop> shop;
  std::shared_ptr<ProgressCokies::Achievements> achs;
  std::shared_ptr<ProgressCokies::Levels> levels;
  std::shared_ptr<ProgressCokies::Levels> levelsGamePlus;
  std::shared_ptr<ProgressCokies::Levels> bossCarEvent;
  std::shared_ptr<ProgressCokies::Levels> zovorevad;
  std::shared_ptr<ProgressCokies::HalloweenEventMission> hallowenGame;
  std::shared_ptr<ProgressCokies::Mine> mines;

  KV_RECORD(CloudProgress, game, shop, achs, levels, levelsGamePlus, bossCarEvent, zovorevad, hallowenGame,
            mines);
};

}  // namespace karvoss
