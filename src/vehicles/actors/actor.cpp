#include "vehicles/actors/actor.h"

#include "core/pools/generation_event_in_pool.h"

namespace karvoss {

KV_REGISTER(CONActor);

// Hiding a dead actor must not set its effects off a second time.
void CONActor::OnCreate() {
  for (const auto& generator : deathGenerators) generator->OnDissables = false;
}

void CONActor::Generate() {
  for (const auto& generator : deathGenerators) generator->GenerRequest();
}

void CONActor::Vanish() {
  node->SetActive(false);
  Generate();
}

}  // namespace karvoss
