// Drives the statistics block in its sample, as the end of a mission would.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class ListText;

// Runs the block's whole sequence with the figures set on it, keeping the records of one mission of the
// campaign.
class StatisticsSample : public Component {
 public:
  void Play();

 private:
  Ref<ListText> block;
  int mission = 1;
  int kills = 0, enemies = 0, combos = 0, coins = 0;
  float seconds = 0;
  bool won = true;

  KV_FIELDS(StatisticsSample, Component, block, mission, kills, enemies, combos, coins, seconds, won, Play);
};

}  // namespace karvoss
