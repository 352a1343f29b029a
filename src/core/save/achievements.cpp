/*
 * Adds to an achievement's count and passes the new total, not the increment, to the games
 * service.
 */
#include "core/save/achievements.h"

#include "services/game_wrapper.h"

namespace karvoss {

void ProgressCokies::Achievements::AchievementItem::IncreaseValue(int count) {
  currentCount += count;
  GameWrapper::CheckAchievementForCompletion(name, currentCount);
  activated = true;
}

}  // namespace karvoss
