#pragma once

#include "core/pools/pool.h"
#include "platform/physics/contacts.h"

namespace karvoss {

// Spawns a pooled effect where its node is, when something happens to that node.
class GenerationEventInPool : public Component, public TriggerListener, public CollisionListener {
 public:
  // The running mission's. Outside a mission nothing is spawned.
  static inline Callback<Ref<GenerationEventInPool>> GenerateDelegate;
  KV_RESETS(GenerateDelegate);

  // Spawns one of the effects, at random.
  void Generate();
  virtual void GenerRequest() { GenerateDelegate(this); }

  void OnEnable() override { RequestIf(OnEnables); }
  void OnDisable() override { RequestIf(OnDissables); }
  void OnTriggerEnter(Ref<Collider>) override { RequestIf(OnTriggers); }
  void OnCollisionEnter(const Collision&) override { RequestIf(OnCollision); }

  Pool::eTypePool TypeOnPool = Pool::eTypePool::None;
  std::vector<Pool::eTypePool> AdditivePoolObjs;  // Further effects to choose from.
  Vec3 SpamPoint{};                               // From the node, along the world's axes.
  bool OnEnables = false;
  bool OnCollision = false;
  bool OnTriggers = false;
  bool OnDissables = false;
  bool syncRotation = false;  // The effect takes the node's rotation.
  Ref<Node> _readGameObject;  // The last effect.

 private:
  void RequestIf(bool wanted) {
    if (wanted) GenerRequest();
  }

  KV_FIELDS(GenerationEventInPool, Component, TypeOnPool, AdditivePoolObjs, SpamPoint, OnEnables, OnCollision,
            OnTriggers, OnDissables, syncRotation, Generate);
};

// Makes a copy of a template as its child instead.
class GenerationEventInPrefab : public GenerationEventInPool {
 public:
  void GenerRequest() override;

  Ref<Node> ObjectInPool;
  KV_FIELDS(GenerationEventInPrefab, GenerationEventInPool, ObjectInPool);
};

}  // namespace karvoss
