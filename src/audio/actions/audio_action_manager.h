#pragma once

#include "audio/actions/audio_action.h"

namespace karvoss {

// The sound table, "Audio/AudioActionManager".
class AudioActionManager {
 public:
  // Without the file the table is empty, and the game silent.
  static AudioActionManager& Instance();

  // Letter case matters. Null when there is no such action.
  AudioAction* Find(std::string_view name);

  std::vector<AudioAction> actions;

  KV_RECORD(AudioActionManager, actions);
};

}  // namespace karvoss
