/*
 * Hands out the first unused, inactive car of the requested type from the scene's prepared lists.
 */
#include "core/pools/car_pool_enemy.h"

#include "platform/scene/search.h"

namespace karvoss {

KV_REGISTER(CarPoolEnemy);

Ref<CarPoolEnemy> CarPoolEnemy::Instance() { return SceneInstance<CarPoolEnemy>(); }

Ref<Node> CarPoolEnemy::GetCarInPool(int choosenIndex) {
  const auto kind = std::ranges::find(Pool, choosenIndex, &TypeCarInPool::type);
  if (kind == Pool.end()) return {};
  for (DataPool& car : kind->stackGameObject) {
    // Status is not cleared on this path, so a car that is switched off later stays used.
    if (car.Status || car.GO->IsActive()) continue;
    car.Status = true;
    car.GO->SetActive(true);
    return car.GO;
  }
  return {};
}

}  // namespace karvoss
