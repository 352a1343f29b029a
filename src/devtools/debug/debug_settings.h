#pragma once

#include <string>
#include <vector>

#include "platform/reflect/fields.h"

namespace karvoss::Norvane::DebugModule {

struct DebugSettings {
  static constexpr const char* SettingsAssetName = "DebugSettings";

  // The defaults when the content has none.
  static const DebugSettings& Instance();

  std::vector<std::string> editorKeys{"F12"};  // Each stands in for the swipe, which a mouse cannot make.
  int touchesToSwipe = 3;

  KV_RECORD(DebugSettings, editorKeys, touchesToSwipe);
};

}  // namespace karvoss::Norvane::DebugModule
