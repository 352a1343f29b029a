/*
 * Loads the sound table on first use, keeps it for later calls and looks actions up in it by name.
 * A content check walks the table both ways: from the enum to the entries, and from the entries
 * back to their names and first clips.
 */
#include "audio/actions/audio_action_manager.h"

#include "audio/audio.h"
#include "platform/resources/content_checks.h"

namespace karvoss {
namespace {

constexpr const char* kTablePath = "Audio/AudioActionManager";

std::shared_ptr<AudioActionManager> loaded;
KV_RESETS(loaded);

void CheckSoundTable() {
  using enum Audio::Action;
  AudioActionManager& table = AudioActionManager::Instance();
  for (const Audio::Action value : EnumValues<Audio::Action>()) {
    const bool staysSilent = value == None || value == OnSoundRocketBoom;
    if (!staysSilent && !Audio::GetAction(value))
      Log::Error("{}: {} is missing", kTablePath, EnumName(value));
  }
  for (const AudioAction& action : table.actions) {
    // Find gives the first entry of a name, so a later one with the same name gets a different
    // address back.
    if (table.Find(action.name) != &action) Log::Error("{}: {} is listed twice", kTablePath, action.name);
    if (!action.FirstClipLength()) Log::Error("{}: {} has no clip", kTablePath, action.name);
  }
}

KV_CONFIG(AudioActionManager);
KV_CONTENT_CHECK(&CheckSoundTable);

}  // namespace

AudioActionManager& AudioActionManager::Instance() {
  if (!loaded) loaded = Resources::Load<AudioActionManager>(kTablePath);
  if (!loaded) loaded = std::make_shared<AudioActionManager>();
  return *loaded;
}

AudioAction* AudioActionManager::Find(std::string_view name) {
  const auto found = std::ranges::find(actions, name, &AudioAction::name);
  // Points into the vector, so adding or removing actions can leave it dangling.
  return found == actions.end() ? nullptr : &*found;
}

}  // namespace karvoss
