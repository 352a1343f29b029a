#pragma once

#include <memory>
#include <vector>

#include "platform/maths/vector.h"
#include "platform/scene/callback.h"
#include "platform/scene/ref.h"

namespace karvoss {

class Camera;

struct BoundingSphere {
  Vec3 position{};
  float radius = 0;
};

// What changed for one sphere since the last frame. Bands count from 0, the one nearest the reference point;
// the band beyond the last limit counts too.
struct CullingGroupEvent {
  int index = 0;
  bool wasVisible = false;
  bool isVisible = false;
  int previousDistance = 0;
  int currentDistance = 0;
};

// Spheres that are judged at the end of every frame's late hooks: whether a camera sees them and in which
// band of distance from a reference point they lie. Only changes are reported. Spheres are read where the
// caller keeps them, so moving them needs no call. It lives until it is disposed of.
class CullingGroup {
 public:
  CullingGroup();
  ~CullingGroup();
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;

  Callback<const CullingGroupEvent&> onStateChanged;

  void SetBoundingSpheres(std::vector<BoundingSphere>* spheres);
  std::vector<BoundingSphere>* BoundingSpheres() const { return spheres_; }
  // Ascending.
  void SetBoundingDistances(std::vector<float> limits) { limits_ = std::move(limits); }
  void SetDistanceReferencePoint(Vec3 point) { reference_ = point; }
  void SetTargetCamera(Ref<Camera> camera) { camera_ = camera; }

  bool IsVisible(int index) const;
  int GetDistance(int index) const;

  // It stops being judged at once.
  void Dispose();

  // Judges every living group; the engine calls it.
  static void JudgeAll();

 private:
  struct State {
    bool visible = false;
    int band = 0;
  };

  void Judge();
  int BandOf(const BoundingSphere& sphere) const;

  std::vector<BoundingSphere>* spheres_ = nullptr;
  std::vector<float> limits_;
  Vec3 reference_{};
  Ref<Camera> camera_;
  std::vector<State> states_;
};

}  // namespace karvoss
