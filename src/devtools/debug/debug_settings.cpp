/*
 * Returns the settings packaged with the content, or one shared set of the header's default values
 * when there are none.
 */
#include "devtools/debug/debug_settings.h"

#include "platform/resources/resources.h"

namespace karvoss::Norvane::DebugModule {

KV_CONFIG(DebugSettings);

const DebugSettings& DebugSettings::Instance() {
  static const DebugSettings defaults;
  const std::shared_ptr<DebugSettings> packaged = Resources::Load<DebugSettings>(SettingsAssetName);
  return packaged ? *packaged : defaults;
}

}  // namespace karvoss::Norvane::DebugModule
