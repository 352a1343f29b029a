/*
 * Keeps the cars and the finish marker in one list, sorts it in each frame of a started race and
 * reads the tracked car's place off its index. Init fills the list, StartRace lets the frames
 * count, and OnLose or OnFinish stops them. Subclasses react through the virtual hooks.
 */
#include "devtools/race/race_manager_base.h"

namespace karvoss::Norvane::RaceManager {

KV_REGISTER(RaceManagerBase);

int RaceManagerBase::PositionComparer::Compare(const Ref<Node>& t1, const Ref<Node>& t2) const {
  const float x1 = t1->Position().x;
  const float x2 = t2->Position().x;
  return x1 > x2 ? -1 : x1 < x2 ? 1 : 0;
}

void RaceManagerBase::Init(Ref<Node> tCar, Ref<Node> tFinish, const std::vector<Ref<Node>>& tCars) {
  p_car = tCar;
  p_finish = tFinish;
  for (const Ref<Node>& rival : tCars) {
    p_carTransforms.push_back(rival);
    ++p_totalCars;
  }
  p_carTransforms.push_back(tFinish);
  p_carTransforms.push_back(tCar);
  ++p_totalCars;
}

void RaceManagerBase::OnFrame() {
  if (!p_isStarted) return;
  p_timeElapsed += Time::Delta();
  CheckPosition();
}

void RaceManagerBase::UpdateTransforms() { std::ranges::sort(p_carTransforms, posComparer); }

void RaceManagerBase::CheckPosition() {
  // Destroyed entries must go before the sort, whose comparer dereferences each one.
  const bool someGone = std::erase_if(p_carTransforms, [](const Ref<Node>& entry) { return !entry; }) > 0;
  if (someGone && !p_car) p_position = 0;
  UpdateTransforms();

  // With the finish marker in front and two rivals ahead of the car, this is 3.
  const int index = IndexOf(p_car);
  if (index == p_position) return;
  if (index < 0) {
    // An override has to call the base, which stops the race; otherwise this would repeat frame
    // after frame.
    OnLose();
  } else if (index >= IndexOf(p_finish)) {
    // Stored before the hook runs, so that an override reads the new place.
    p_position = index;
    OnPositionChanged();
  }
  // Ahead of the finish marker the last place behind it stands.
}

int RaceManagerBase::IndexOf(const Ref<Node>& entry) const {
  if (!entry) return -1;
  const auto found = std::ranges::find(p_carTransforms, entry);
  return found == p_carTransforms.end() ? -1 : static_cast<int>(found - p_carTransforms.begin());
}

}  // namespace karvoss::Norvane::RaceManager
