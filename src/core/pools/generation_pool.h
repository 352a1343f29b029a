#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A pool of fixed size, whose instances are the children of given nodes.
class GenerationPool : public Component {
 public:
  KV_NESTED_ENUM(eTypePool, Bullet, Explosion, Gavno);

  struct PoolObject {
    eTypePool poolType = eTypePool::Bullet;
    Ref<Node> parent;
    KV_RECORD(PoolObject, poolType, parent);
  };

  static Ref<GenerationPool> Instance();
  // The first instance of that type that is switched off, if any.
  static Ref<Node> OnCreate(eTypePool type);
  using Component::OnCreate;
  static void DestroyObjectInPool(Ref<Node> object) { object->SetActive(false); }
  // For content's calls: shows the instance that `OnCreate` picks, if there is one.
  void Release(eTypePool type) {
    if (const Ref<Node> free = OnCreate(type)) free->SetActive(true);
  }

  std::vector<PoolObject> MyPool;
  KV_FIELDS(GenerationPool, Component, MyPool, Release);
};

}  // namespace karvoss
