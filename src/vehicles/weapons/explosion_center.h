#pragma once

#include "platform/maths/random.h"
#include "platform/scene/component.h"

namespace karvoss {

class RigidBody;

// A pooled blast. It hurts and pushes both sides, less with distance, and in the second half of its life
// takes its children away one by one.
class ExplosionCenter : public Component {
 public:
  float radius = 0;
  float power = 0;     // The impulse at the centre.
  float damage = 0;    // At the centre.
  float lifeTime = 0;  // Seconds.
  float RangeExp = 1;  // Above 1 it stays strong further out.
  bool generShake = false;
  bool useCustomTransform = false;  // Somebody else sets `transformation`.
  Vec3 transformation{};            // Where it reaches and pushes from.

  // Runs by itself at the end of the frame in which the effect is shown.
  void MakeExplosion();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  struct Piece {
    Ref<Node> node;
    Vec3 position{};
    Quat rotation = kNoRotation;

    KV_RECORD(Piece, node, position, rotation);
  };

  Routine BlastAtEndOfFrame();
  void Push(RigidBody& body, float strength);
  Routine FadePieces();

  // Listed, so that a copy made in mid-blast knows where its pieces belong.
  std::vector<Piece> pieces_;
  float currentTime = 0;
  bool began = false;
  // How pieces thrown at the camera tumble is only seen, so it leaves the game's own chance alone: a blast
  // of scenery must not change how the rest of a mission goes.
  RandomStream tumble_;

  KV_FIELDS(ExplosionCenter, Component, radius, power, damage, lifeTime, RangeExp, generShake,
            useCustomTransform, transformation, (pieces, pieces_));
};

}  // namespace karvoss
