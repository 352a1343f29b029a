#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A point light. The sun belongs to the Environment.
class Light : public Component {
 public:
  Color color = kWhite;
  float intensity = 1;
  float range = 10;  // Units; the light has faded to nothing there.

  void OnEnable() override;
  void OnDisable() override;

  KV_FIELDS(Light, Component, color, intensity, range);
};

}  // namespace karvoss
