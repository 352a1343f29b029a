/*
 * Shows as many marks as the difficulty, from the row's start, and hides the rest.
 */
#include "hub/widgets/gui_difficulty_indicator.h"

namespace karvoss {

KV_REGISTER(GUIDifficultyIndicator);

void GUIDifficultyIndicator::SetDifficulty(int difficulty) {
  for (int i = 0; i < std::ssize(difficulties); ++i) difficulties[i]->SetActive(i < difficulty);
}

}  // namespace karvoss
