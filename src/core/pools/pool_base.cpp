/*
 * Keeps lists of instances by name and uses the active flag as the only mark of being in use. A
 * lookup takes an inactive instance or copies the first one, and spawning then places it and
 * switches it on. The lookup map can be filled from the serialized list or by adding templates.
 */
#include "core/pools/pool_base.h"

#include "platform/scene/templates.h"

namespace karvoss {
namespace {

// Ends one frame after the object is switched off, whether here or elsewhere. A vanished example
// counts as switched off.
Routine Follow(Ref<Node> object, Ref<Node> example) {
  while (object && object->IsActive()) {
    if (example) object->SetPosition(example->Position());
    if (!example || !example->IsActiveInScene()) object->SetActive(false);
    co_await NextFrame();
  }
}

}  // namespace

KV_REGISTER(PoolBase);

void PoolBase::CreatePool(Ref<Node> go) {
  poolObject = go;
  objects.clear();
}

Ref<Node> PoolBase::MakeHolder(std::string_view name) {
  // Needs CreatePool first. Without a pool object there is no holder, and both Add forms then add
  // nothing.
  if (poolObject) return Node::Create(fmt::format("_{}", name), poolObject);
  Log::Info("Create Pool before adding objects to it.");
  return {};
}

void PoolBase::Add(std::string_view objectName, int count) {
  const Ref<Node> holder = MakeHolder(objectName);
  for (int made = 0; holder && made < count; ++made) LoadObject(objectName, holder);
}

void PoolBase::Add(Ref<Node> instance, int count) {
  const Ref<Node> holder = MakeHolder(instance->name);
  for (int made = 0; holder && made < count; ++made) LoadObject(instance, holder);
}

Ref<Node> PoolBase::LoadObject(std::string_view name, Ref<Node> parent) {
  const Ref<Node> source = Templates::Load(name);
  if (!source) Log::Error("Error loading {}", name);
  return LoadObject(source, parent);
}

Ref<Node> PoolBase::LoadObject(Ref<Node> go, Ref<Node> parent) {
  if (!go) return {};
  const Ref<Node> copy = Instantiate(go, parent);
  objects[go->name].push_back(copy);
  copy->SetActive(false);
  return copy;
}

Ref<Node> PoolBase::GetObject(std::string_view name) {
  const auto entry = objects.find(name);
  if (entry == objects.end()) return {};
  // Cleared before the search because the predicate uses each reference, and because the first
  // instance serves as the template for growth. Once all are destroyed, the name gives nothing.
  std::vector<Ref<Node>>& instances = entry->second;
  // An instance that was hung on a car goes when that car is destroyed.
  std::erase(instances, nullptr);
  if (instances.empty()) return {};
  const auto free =
      std::ranges::find_if(instances, [](const Ref<Node>& object) { return !object->IsActive(); });
  // The instance comes back inactive, and asking again before it is switched on gives the same
  // one. A new copy is listed under the first instance's own name, so that name must match the
  // key.
  return free != instances.end() ? *free : LoadObject(instances.front(), instances.front()->Parent());
}

std::vector<Ref<Node>> PoolBase::allObjectsWithName(std::string_view name) const {
  const auto entry = objects.find(name);
  return entry == objects.end() ? std::vector<Ref<Node>>() : entry->second;
}

Ref<Node> PoolBase::spawnAtPoint(Ref<Node> obj, Vec3 position) {
  if (!obj) return {};
  // Placed before it is switched on, so that anything reacting to activation finds it at its new
  // position.
  obj->SetPosition(position);
  obj->SetActive(true);
  return obj;
}

Ref<Node> PoolBase::spawnAtPoint(Ref<Node> obj, Ref<Node> tr) {
  // `tr` is read even when `obj` is empty, so it must exist.
  if (spawnAtPoint(obj, tr->Position())) Start(Follow(obj, tr));
  return obj;
}

void PoolBase::CopyToSerializedList() {
  for (const auto& [name, instances] : objects) poolList.push_back({name, instances});
}

void PoolBase::ReadFromSerializedList() {
  objects.clear();
  for (const PoolClass& entry : poolList) {
    // For a repeated name the first entry stays, since emplace leaves an existing key alone.
    if (!objects.emplace(entry.Name, entry.Objects).second)
      Log::Error("The pool lists \"{}\" twice", entry.Name);
  }
}

void PoolBase::Stop() {
  // A copy, since a disable hook may make the pool grow.
  for (const auto& [name, instances] : std::map(objects)) {
    for (const Ref<Node>& object : instances) {
      if (object) object->SetActive(false);
    }
  }
}

}  // namespace karvoss
