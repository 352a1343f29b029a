/*
 * Reads gravity and the pairs of layers that ignore each other, starting from defaults and logging
 * a failure instead of passing it on.
 */
#include "platform/physics/internal/rules.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/resources/content_checks.h"
#include "platform/resources/resources.h"

namespace karvoss::physics {
namespace {

constexpr const char* kFile = "Physics.json";

// Clears both directions, because the contact filters look a pair up from one side only. Keeping
// layer 2 from layer 5 clears bit 5 of met[2] and bit 2 of met[5].
void KeepApart(Rules& rules, int layer, LayerMask others) {
  for (int other = 0; other < Layers::kCount; ++other) {
    if (!others.Contains(other)) continue;
    rules.met[layer].bits &= ~(1u << other);
    rules.met[other].bits &= ~(1u << layer);
  }
}

void Read(Rules& rules, const Json& json) {
  json.AllowOnly({"gravity", "apart"});
  if (const Json* gravity = json.Find("gravity")) rules.gravity = -kUp * gravity->AsFloat();
  const Json apart = json.Or("apart", Json::Object{});
  for (const auto& [name, others] : apart.Members())
    KeepApart(rules, Layers::Get(name), LayerMask::FromJson(others));
}

void CheckRules() { Rules::Load(); }
KV_CONTENT_CHECK(&CheckRules);

}  // namespace

Rules Rules::Load() {
  Rules rules;
  // KeepApart can only take bits away, so all must be set first.
  rules.met.fill(LayerMask::All());
  try {
    if (const auto text = Resources::ReadText(kFile)) Read(rules, Json::Parse(*text));
  } catch (const Failure& failure) {
    Log::Write({LogKind::Error, failure.what(), kFile});
  }
  return rules;
}

}  // namespace karvoss::physics
