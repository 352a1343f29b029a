/*
 * Judges each living group's spheres against its camera and distance limits, and calls back with
 * the differences. The constructor enters a group in a shared list, which JudgeAll walks in the
 * Layout phase; Dispose, also called by the destructor, takes it out. Judge keeps one state per
 * sphere, and IsVisible and GetDistance answer from these, so their answers date from the last
 * pass.
 */
#include "platform/render/culling_group.h"

#include "platform/render/camera.h"
#include "platform/scene/frames.h"

namespace karvoss {
namespace {

std::vector<CullingGroup*>& Living() {
  static std::vector<CullingGroup*> groups;
  return groups;
}

}  // namespace

KV_SYSTEM(Phase::Layout, &CullingGroup::JudgeAll);

CullingGroup::CullingGroup() { Living().push_back(this); }

CullingGroup::~CullingGroup() { Dispose(); }

void CullingGroup::Dispose() { std::erase(Living(), this); }

// Forgetting the states makes the next Judge compare every sphere with unseen in band 0.
void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere>* spheres) {
  spheres_ = spheres;
  states_.clear();
}

bool CullingGroup::IsVisible(int index) const {
  return index >= 0 && index < std::ssize(states_) && states_[index].visible;
}

int CullingGroup::GetDistance(int index) const {
  return index >= 0 && index < std::ssize(states_) ? states_[index].band : 0;
}

void CullingGroup::JudgeAll() {
  // A callback may dispose of groups.
  for (CullingGroup* group : std::vector(Living())) {
    if (std::ranges::find(Living(), group) != Living().end()) group->Judge();
  }
}

int CullingGroup::BandOf(const BoundingSphere& sphere) const {
  // Measured to the sphere's surface, and 0 when the reference point is inside it.
  const float distance = std::max(glm::length(sphere.position - reference_) - sphere.radius, 0.f);
  // A limit belongs to the band it ends: with limits 10 and 20, distance 10 is band 0, 15 is band
  // 1 and 25 is band 2.
  const auto beyond = std::ranges::find_if(limits_, [distance](float limit) { return distance <= limit; });
  return static_cast<int>(beyond - limits_.begin());
}

void CullingGroup::Judge() {
  if (!spheres_) return;
  const std::vector<BoundingSphere>& spheres = *spheres_;
  // A changed count restarts every sphere, so those still in view are reported as newly visible.
  const bool first = states_.size() != spheres.size();
  if (first) states_.assign(spheres.size(), {});
  for (int i = 0; i < std::ssize(spheres); ++i) {
    const BoundingSphere& sphere = spheres[i];
    const State now{
        camera_ && camera_->Sees({sphere.position - sphere.radius, sphere.position + sphere.radius}),
        BandOf(sphere)};
    // Stored before the callback runs, so IsVisible and GetDistance already give the new state for
    // this index.
    const State before = std::exchange(states_[i], now);
    if (!first && before.visible == now.visible && before.band == now.band) continue;
    if (first && !now.visible && now.band == 0) continue;
    onStateChanged({i, before.visible, now.visible, before.band, now.band});
  }
}

}  // namespace karvoss
