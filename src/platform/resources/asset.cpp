/*
 * Checks an asset's JSON when it is read but leaves a path's load to first use, where a failure is
 * logged instead of thrown.
 */
#include "platform/resources/asset.h"

#include "platform/log/log.h"

namespace karvoss {

std::shared_ptr<AssetSlot> AssetSlot::FromJson(AssetKey kind, const Json& json) {
  if (json.IsString()) {
    if (json.AsString().empty()) return nullptr;
    if (!Resources::Exists(kind, json.AsString())) throw Failure("there is no such asset as {}", json.Dump());
  } else if (Resources::LoadsEagerly()) {
    Resources::LoadInline(kind, json);
  }
  return std::make_shared<AssetSlot>(kind, json);
}

void AssetSlot::Load() {
  // Set before the attempt, so after a failed load Get returns null without trying, or logging,
  // again.
  tried_ = true;
  try {
    asset_ = source_.IsString() ? Resources::Load(kind_, source_.AsString())
                                : Resources::LoadInline(kind_, source_);
  } catch (const std::exception& error) {
    constexpr size_t kLongestQuote = 100;
    Log::Write({LogKind::Error, error.what(), source_.Dump().substr(0, kLongestQuote)});
  }
}

void AssetSlot::ThrowEmpty() { throw Failure("an empty asset was used"); }

}  // namespace karvoss
