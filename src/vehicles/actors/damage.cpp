/*
 * Tries the tags in turn and stops at the first match; an empty list gives false.
 */
#include "vehicles/actors/damage.h"

#include "core/helpers/helpers.h"

namespace karvoss {

bool HasAnyParentTag(std::span<const std::string> tags, Ref<Node> node) {
  return std::ranges::any_of(tags, [&](const std::string& tag) { return Helpers::HasParentTag(tag, node); });
}

}  // namespace karvoss
