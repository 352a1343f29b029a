// The shape of one mission, read from the beats of its recipe. docs/levels.md lists the beats.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/levels/profile.h"
#include "platform/json/json.h"

namespace karvoss {

struct Course {
  static constexpr float kStart = 40;
  // Ground beyond both ends, so that even the widest window never sees where it stops.
  static constexpr float kApron = 120;

  struct Foe {
    std::string kind;  // The name of a row of the enemy table.
    float trigger = 0;
    Vec3 spawn{};  // Its height counts from the ground, as with every place here.
    int extraLevels = 0;
    int firstEntry = 0;
    bool isBoss = false;
  };

  struct Pickup {
    std::string kind;
    float x = 0;
    std::optional<float> amount;
    std::optional<float> returnsAfter;   // Seconds after it is taken; such a pick-up belongs to the scene.
    std::optional<float> restoredEvery;  // Seconds of a clock that brings it back; the same.
    bool InScene() const { return returnsAfter || restoredEvery; }
  };

  // Something that is placed by name. `argument` is the dialogue of a "say", the kind of a "weather".
  struct Fixture {
    std::string name;
    Vec3 place{};
    std::string argument;
  };

  // A game trigger at `trigger`, which changes the "Target" of a set piece that stands at `at` as a car
  // comes: "on" or "off" switch it, "loose" lets its body fall and "spin" starts its motor or rotation, from
  // the level file; "rise" lifts it by `amount` from the scene, since a level file cannot say where to. A
  // piece that rises has its target at its origin.
  struct Switch {
    std::string piece;
    std::string change;
    float trigger = 0;
    float at = 0;
    float amount = 0;
    bool InFile() const { return change != "rise"; }
  };

  // A fight in front of a gate, which opens when the time is over.
  struct Siege {
    float trigger = 0;
    float gate = 0;
    float seconds = 0;
    std::vector<std::string> foes;
  };

  Profile ground{kStart - kApron};
  float finish = 0;
  std::optional<float> stolenCar;
  std::optional<float> companion;
  std::vector<Foe> foes;
  std::vector<Pickup> pickups;
  std::vector<Fixture> props;   // Breakables on the road.
  std::vector<Fixture> pieces;  // Set pieces and trigger volumes.
  std::vector<Siege> sieges;
  std::vector<Switch> switches;
  std::vector<Vec2> pits;
  std::vector<float> routes;  // Where the oncoming cars of an evasion level set out.

  static Course FromJson(const Json& track);

  Vec3 OnGround(Vec3 place) const { return place + kUp * ground.HeightAt(place.x); }
};

// Rounded to thousandths, which keeps baked files readable.
double Tidy(float value);
Json ToJson(Vec3 vector);

}  // namespace karvoss
