#pragma once

#include <map>

#include "platform/scene/component.h"

namespace karvoss {

// Objects that are handed out by name, and come back by being switched off. A name that runs out grows by a
// copy.
class PoolBase : public Component {
 public:
  struct PoolClass {
    std::string Name;
    std::vector<Ref<Node>> Objects;
    KV_RECORD(PoolClass, Name, Objects);
  };

  void CreatePool(Ref<Node> go);
  // Adds copies of a template, named by its path or given, under a holder of their own.
  void Add(std::string_view objectName, int count);
  void Add(Ref<Node> instance, int count);
  // Adds one copy under its template's name, switched off.
  Ref<Node> LoadObject(std::string_view name, Ref<Node> parent);
  Ref<Node> LoadObject(Ref<Node> go, Ref<Node> parent);

  // An instance that is switched off; nothing for an unknown name.
  Ref<Node> GetObject(std::string_view name);
  Ref<Node> GetObject(Ref<Node> go) { return GetObject(go->name); }
  std::vector<Ref<Node>> allObjectsWithName(std::string_view name) const;

  Ref<Node> spawnAtPoint(std::string_view name, Vec3 position) {
    return spawnAtPoint(GetObject(name), position);
  }
  Ref<Node> spawnAtPoint(Ref<Node> obj, Vec3 position);
  // These follow `tr`, and are switched off with it.
  Ref<Node> spawnAtPoint(std::string_view name, Ref<Node> tr) { return spawnAtPoint(GetObject(name), tr); }
  Ref<Node> spawnAtPoint(Ref<Node> obj, Ref<Node> tr);

  void CopyToSerializedList();
  void ReadFromSerializedList();
  // Switches everything off.
  void Stop();

  std::vector<PoolClass> poolList;

 private:
  Ref<Node> MakeHolder(std::string_view name);

  Ref<Node> poolObject;
  std::map<std::string, std::vector<Ref<Node>>, std::less<>> objects;

  KV_FIELDS(PoolBase, Component, poolList);
};

}  // namespace karvoss
