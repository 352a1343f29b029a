// Components that only mark their object for other code.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// The garage hides the parts of a car that carry it.
class DisableObjectGarageCar : public Component {};

class ObjectIsUse : public Component {};
class RendererRenderOrder : public Component {};

// Says which entry of its level file a scene stands for when it is started without a mission.
class ObjectInXmlActive : public Component {
 public:
  int showLevel = -1;  // Counts from 1.
  KV_FIELDS(ObjectInXmlActive, Component, showLevel);
};

}  // namespace karvoss
