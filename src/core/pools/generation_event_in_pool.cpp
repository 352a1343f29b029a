/*
 * Spawns one randomly chosen pooled effect at an offset from the node, or copies a template under
 * it.
 */
#include "core/pools/generation_event_in_pool.h"

#include "platform/maths/random.h"
#include "platform/scene/templates.h"

namespace karvoss {

KV_REGISTER(GenerationEventInPool, GenerationEventInPrefab);

void GenerationEventInPool::Generate() {
  // Choice 0 is `TypeOnPool` and the others are shifted by one: with two further effects, 2 picks
  // `AdditivePoolObjs[1]`.
  const int choice = Random::Range(0, static_cast<int>(AdditivePoolObjs.size()) + 1);
  _readGameObject =
      Pool::Element(node->Position() + SpamPoint, choice == 0 ? TypeOnPool : AdditivePoolObjs[choice - 1]);
  if (syncRotation && _readGameObject) _readGameObject->SetRotation(node->Rotation());
}

void GenerationEventInPrefab::GenerRequest() {
  if (!ObjectInPool) return;
  const Ref<Node> copy = Instantiate(ObjectInPool, node);
  copy->SetLocalPosition(Vec3{0});
  copy->SetActive(true);
}

}  // namespace karvoss
