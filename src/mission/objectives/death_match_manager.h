#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace karvoss {

class Animator;

// One scheduled car of a death-match zone.
struct DeathZoneCars {
  int typeCar = 0;   // A row of the enemy table.
  float onTime = 0;  // Seconds after the zone began.
  Vec3 coords{};
  int difficulty = 0;
  KV_RECORD(DeathZoneCars, typeCar, onTime, coords, difficulty);
};

// Takes the entries whose time has passed off a schedule, in their order.
template <class Entry>
std::vector<Entry> TakeDue(std::vector<Entry>& schedule, float Entry::* time, float now) {
  const auto isDue = [&](const Entry& entry) { return entry.*time < now; };
  std::vector<Entry> due;
  std::ranges::copy_if(schedule, std::back_inserter(due), isDue);
  std::erase_if(schedule, isDue);
  return due;
}

// Spawns an enemy that acts at once, and turns it round if it stands ahead of the player.
void SpawnFacingPlayer(int row, int difficulty, Vec3 position, const Node& player);

// Runs the zone that the player entered last: brings its cars in, and releases its gate when the time is
// over.
class MANDeathMatchManager {
 public:
  void Init(std::vector<DeathZoneCars> cars, float time, Ref<Animator> anim, std::string needKey);
  void Update(const Node& player);
  bool Activated() const { return activated_; }

 private:
  float time_ = 0;
  float needTime_ = 0;
  std::vector<DeathZoneCars> cars_;
  bool activated_ = false;
  Ref<Animator> anim_;
  std::string needKey_;
};

}  // namespace karvoss
