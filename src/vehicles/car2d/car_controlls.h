/*
 * Declares the driver's requests as pure virtual calls; the destructor is protected and not
 * virtual, so whoever holds a car by this interface cannot delete it through it.
 */
#pragma once

#include "platform/scene/node.h"

namespace karvoss::Norvane::Car2D::Interfaces {

// What a driver can ask of a car.
class ICarControlls {
 public:
  virtual Ref<Node> Transform() = 0;
  virtual void SetTransform(Ref<Node> transform) = 0;
  virtual void Accelerate(float direction) = 0;
  virtual void Rotate(float direction) = 0;
  virtual void Turbo(bool use) = 0;
  virtual void Nitro(float dir) = 0;
  virtual void Jump(bool use) = 0;
  virtual void Fire(Ref<Node> item) = 0;

 protected:
  ~ICarControlls() = default;
};

}  // namespace karvoss::Norvane::Car2D::Interfaces
