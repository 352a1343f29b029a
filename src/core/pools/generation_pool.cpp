/*
 * Finds a free instance among the children of the nodes listed for a type.
 */
#include "core/pools/generation_pool.h"

#include "platform/scene/search.h"

namespace karvoss {

KV_REGISTER(GenerationPool);

Ref<GenerationPool> GenerationPool::Instance() { return SceneInstance<GenerationPool>(); }

Ref<Node> GenerationPool::OnCreate(eTypePool type) {
  for (const PoolObject& entry : Instance()->MyPool) {
    if (entry.poolType != type) continue;
    for (const Ref<Node>& child : entry.parent->ChildrenView()) {
      // It is returned still switched off, so another call before activation gives the same one.
      if (!child->IsActive()) return child;
    }
  }
  return {};
}

}  // namespace karvoss
