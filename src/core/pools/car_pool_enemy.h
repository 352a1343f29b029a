#pragma once

#include "platform/scene/component.h"

namespace karvoss {

struct DataPool {
  Ref<Node> GO;
  bool Status = false;  // Already handed out.
  KV_RECORD(DataPool, GO, Status);
};

struct TypeCarInPool {
  int type = 0;  // A position in the enemy table.
  std::vector<DataPool> stackGameObject;
  KV_RECORD(TypeCarInPool, type, stackGameObject);
};

// Enemy cars that are placed in the level beforehand. Each is handed out once.
class CarPoolEnemy : public Component {
 public:
  // Empty when the scene has none.
  static Ref<CarPoolEnemy> Instance();

  // Switched on; nothing when that kind has run out.
  Ref<Node> GetCarInPool(int choosenIndex);

  std::vector<TypeCarInPool> Pool;
  KV_FIELDS(CarPoolEnemy, Component, Pool);
};

}  // namespace karvoss
