#pragma once

#include "platform/scene/node.h"

namespace karvoss {

struct UnitDefficileOnLevel {
  float hp = 0;
  float speed = 0;  // Wheel revolutions a minute.
  float damage = 0;
  float cooldown = 0;  // Seconds.
  KV_RECORD(UnitDefficileOnLevel, hp, speed, damage, cooldown);
};

struct UnitDifficultItem {
  // Difficulty counts from 1; one outside the list takes its nearest end.
  const UnitDefficileOnLevel& AtDifficulty(int difficulty) const {
    return Units.at(Clamp(difficulty, 1, static_cast<int>(Units.size())) - 1);
  }

  std::string name;
  Ref<Node> go;
  float reward = 0;  // Coins for a kill.
  std::vector<UnitDefficileOnLevel> Units;
  KV_RECORD(UnitDifficultItem, name, go, reward, Units);
};

// The kinds of enemy. Level files and triggers name them by position.
struct SCRDefficileLevel {
  int CountItems = 0;
  std::vector<UnitDifficultItem> Items;
  KV_RECORD(SCRDefficileLevel, CountItems, Items);
};

}  // namespace karvoss
