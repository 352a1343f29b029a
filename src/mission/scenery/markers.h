// Components that only mark their object for other code.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// The garage hides the parts of a car that carry it.
class DisableObjectGarageCar : public Component {};

// Says which entry of its level file a scene stands for when it is started without a mission.
class ObjectInXmlActive : public Component {
 public:
  KV_NESTED_ENUM(lType, NoEnemies, Cup1, Cup2, Cup3);

  // What a scene's author laid out for one entry. Nothing reads it.
  struct LevelsActiveObject {
    int level = 0;
    Ref<Node> startPos;
    Ref<Node> stolenPos;
    std::vector<Ref<Node>> listObj;
    KV_RECORD(LevelsActiveObject, level, startPos, stolenPos, listObj);
  };

  int showLevel = -1;  // Counts from 1.
  std::vector<LevelsActiveObject> listObj;
  lType slkdfaskjfdg = lType::NoEnemies;
  KV_FIELDS(ObjectInXmlActive, Component, showLevel, listObj, slkdfaskjfdg);
};

}  // namespace karvoss
