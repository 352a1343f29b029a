// The rules that `karvoss-tool check` applies to the content. A rule reports each fault with Log::Error.
#pragma once

#include "platform/scene/ref.h"
#include "platform/state/process_state.h"

namespace karvoss {

class Node;

class ContentChecks {
 public:
  // Called once, for what spans tables and files.
  static bool Add(void (*rule)());
  // Called for the root of every template, and for every scene with a node standing in for the scene itself.
  // No hook but OnLoaded has run in the tree. `file` is for messages.
  static bool Add(void (*rule)(Ref<Node> root, const std::string& file));

  // Loads all content, which logs what is malformed, and applies the rules.
  static void Run();
};

}  // namespace karvoss

// For .cpp files: KV_CONTENT_CHECK(&CheckPrices).
#define KV_CONTENT_CHECK(...) \
  [[maybe_unused]] static const bool KV_JOIN(kCheck, __LINE__) = ::karvoss::ContentChecks::Add(__VA_ARGS__)
