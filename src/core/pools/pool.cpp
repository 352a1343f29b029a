/*
 * Serves the scene's pool through static calls and fills its stock when it starts. Separately, it
 * keeps copies of templates by the id of their source.
 */
#include "core/pools/pool.h"

#include "platform/scene/search.h"
#include "platform/scene/templates.h"

namespace karvoss {

KV_REGISTER(Pool);

Ref<Pool> Pool::instance() { return SceneInstance<Pool>(); }

Ref<Node> Pool::Element(Vec3 position, std::string_view type) {
  const Ref<Pool> pool = instance();
  return pool ? pool->spawnAtPoint(type, position) : nullptr;
}

Ref<Node> Pool::RocketMissile(int type, Vec3 position) {
  if (!instance()) return {};
  const Ref<Node> missile = Element(position, fmt::format("Missile_{}", type));
  if (!missile) Log::Error("Pool haven't {} type of Missile", type);
  return missile;
}

Ref<Node> Pool::GetInstantiated(Ref<Node> source) {
  for (const Ref<Node>& copy : InstantiatedValues[source.Id()]) {
    // Destroyed copies stay in the list as empty references, so each is tested before use.
    if (copy && !copy->IsActive()) return copy;
  }
  const Ref<Node> copy = Instantiate(source);
  InstantiatedValues[source.Id()].push_back(copy);
  return copy;
}

void Pool::OnStart() {
  // The children must be listed before the stock is read, because reading builds the lookup from
  // `poolList` alone.
  if (poolList.empty()) ListChildren();
  CreatePool(node);
  ReadFromSerializedList();
}

void Pool::ListChildren() {
  std::map<std::string, std::vector<Ref<Node>>> stock;
  for (const Ref<Node>& child : node->ChildrenView()) {
    // Instances are grouped by their own names; the holder's name only marks it as a holder.
    for (const Ref<Node>& object : child->name.starts_with('_') ? child->Children() : std::vector{child}) {
      stock[object->name].push_back(object);
    }
  }
  for (auto& [name, instances] : stock) poolList.push_back({name, std::move(instances)});
}

}  // namespace karvoss
