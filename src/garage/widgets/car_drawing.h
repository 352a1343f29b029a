#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Image;

// Fills the image on its node with a draughtsman's side view of a car, in white on clear. It is drawn from
// the car's own template, so it never goes out of date.
class CarDrawing : public Component {
 public:
  // Of the meshes that are shown below `root`, whose nose is its -z.
  static Image Draw(Ref<Node> root);

  void OnCreate() override;

 private:
  int car = 0;  // The car index.

  KV_FIELDS(CarDrawing, Component, car);
};

}  // namespace karvoss
