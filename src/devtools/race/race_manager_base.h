#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace karvoss::Norvane::RaceManager {

// Ranks a tracked car among its rivals and a finish marker by how far right each stands, and says when the
// car's place changes or the car is gone. The finish marker takes a place of its own: while every car is
// behind it, the leader is at index 1.
class RaceManagerBase : public Component {
 public:
  // Largest world x first.
  struct PositionComparer {
    int Compare(const Ref<Node>& t1, const Ref<Node>& t2) const;
    bool operator()(const Ref<Node>& t1, const Ref<Node>& t2) const { return Compare(t1, t2) < 0; }
  };

  bool isStarted() const { return p_isStarted; }
  float timeElapsed() const { return p_timeElapsed; }
  Ref<Node> car() const { return p_car; }
  Ref<Node> finish() const { return p_finish; }
  const std::vector<Ref<Node>>& carTransforms() const { return p_carTransforms; }
  int position() const { return p_position; }
  void set_position(int value) { p_position = value; }
  int totalCars() const { return p_totalCars; }

  // Appends; it neither sorts nor empties the list first.
  void Init(Ref<Node> tCar, Ref<Node> tFinish, const std::vector<Ref<Node>>& tCars);

  virtual void StartRace() { p_isStarted = true; }
  void OnFrame() override;
  virtual void OnPositionChanged() {}
  virtual void OnLose() { p_isStarted = false; }
  // Nothing here calls it: it is for owners that know the race is over.
  virtual void OnFinish() { p_isStarted = false; }

 protected:
  void UpdateTransforms();

 private:
  void CheckPosition();
  int IndexOf(const Ref<Node>& entry) const;

  bool p_isStarted = false;
  float p_timeElapsed = 0;
  Ref<Node> p_car;
  std::vector<Ref<Node>> p_carTransforms;
  Ref<Node> p_finish;
  int p_position = 0;
  int p_totalCars = 0;
  PositionComparer posComparer;

  KV_FIELDS(RaceManagerBase, Component, StartRace);
};

}  // namespace karvoss::Norvane::RaceManager
