#pragma once

#include <memory>
#include <vector>

#include "platform/maths/vector.h"
#include "platform/scene/ref.h"

namespace karvoss {

class CONVehicleController;
class Node;

// A car of a mission, as others see it who hunt it, avoid it or steer it.
class IControllsVehicle {
 public:
  using List = std::vector<Ref<IControllsVehicle>>;

  // All known cars; the enemy manager shares its own list.
  std::shared_ptr<List> Vehicles = std::make_shared<List>();
  // Whether to drive in the player's lane, and how far beside it.
  bool GoToPlayerDirection = false;
  float OffsetPlayerDirection = 0;

  virtual Ref<CONVehicleController> Vehicle() const = 0;
  virtual void SetEnable(bool enable) = 0;

  // The lane: the depth that the car steers for.
  float Direction() const;
  void SetDirection(float lane);
  // The engine's, in wheel rpm.
  float MaxSpeed() const;
  void SetMaxSpeed(float rpm);

  Ref<Node> CarNode() const;
  Vec3 CarPosition() const;
  Vec3 CarVelocity() const;

 protected:
  ~IControllsVehicle() = default;
};

}  // namespace karvoss
