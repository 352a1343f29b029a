#pragma once

#include <optional>
#include <string>

#include "mission/managers/race_manager.h"
#include "platform/input/key.h"

namespace karvoss {

// Plays the running mission with a player's keys and finger. It starts the briefing without boosters, reads
// dialogues away, takes a free revive and refuses any other.
class Autopilot {
 public:
  // GasOnly never turns the turret, fires a rocket or waits for a kill. Parked touches no driving control.
  KV_NESTED_ENUM(Style, Fighter, GasOnly, Parked);

  // How the mission stood when the autopilot let go. Seconds are of game time.
  struct Report {
    std::optional<MANRaceManager::Verdict> verdict;  // None while it is not over, and for the tutorial.
    float seconds = 0;
    int kills = 0;
    int coins = 0;
    int healthPercent = 0;  // Of the escorted car, if that is lower.
    int fuelPercent = 0;
  };

  // Goes straight into a mission, free of charge, and waits for its set-up.
  [[nodiscard]] static bool StartMission(int id, LevelType type);

  explicit Autopilot(Style style) : style_(style) {}
  ~Autopilot();

  // Until the result window opens, the tutorial ends, `enough` holds or so many real seconds have passed.
  // Throws when no mission begins, or the car is stuck or has fallen out of the world.
  Report Drive(double seconds, const std::function<bool()>& enough = {});

 private:
  bool IsOver() const;
  bool AnswerWindows();
  void FollowTip();
  void Steer();
  bool ShouldWaitForKills() const;
  void TurnTurret();
  void FireRocket();
  void WatchProgress();
  void Hold(Key key, bool held);
  // Presses a key, unless that was done less than so many seconds ago.
  void Press(Key key, float restSeconds);

  Style style_;
  Ref<MANBaseManager> mission_;
  std::set<Key> held_;
  std::map<Key, double> pressedAt_;
  float farthest_ = -kInfinity;
  float farthestAt_ = 0;
};

}  // namespace karvoss
