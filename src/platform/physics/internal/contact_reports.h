#pragma once

#include <map>
#include <vector>

#include "platform/physics/contacts.h"

namespace karvoss::physics {

class Fixture;
class World;

// Keeps track of which colliders touch, and tells their listeners.
class ContactReports {
 public:
  // After the simulation of a step. Listeners may switch, move and spawn anything.
  void Report(World& world);

 private:
  enum class Change { Enter, Stay, Exit };
  using Pair = std::pair<int, int>;  // Fixture ids, the lower first.

  struct Touch {
    int first = 0;
    int second = 0;
    bool trigger = false;
    float when = 1;  // The share of the step at which it began.
    // As the first fixture sees them.
    Vec3 point{};
    Vec3 normal{};
    Vec3 relativeVelocity{};

    Pair Key() const { return std::minmax(first, second); }
    Touch Reversed() const { return {second, first, trigger, when, point, -normal, -relativeVelocity}; }
  };

  static void FindCollisions(World& world, std::vector<Touch>& found);
  static void FindTriggerTouches(World& world, std::vector<Touch>& found);
  static void Deliver(World& world, const Touch& touch, Change change);
  static void Tell(const Node& node, const Touch& touch, Ref<Collider> other, Change change);

  std::map<Pair, Touch> touching_;
};

}  // namespace karvoss::physics
