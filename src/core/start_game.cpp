#include "core/start_game.h"

#include "core/text/man_localization_manager.h"
#include "platform/scene/scenes.h"

namespace karvoss {

void StartGame() {
  // The first scene's labels need the player's language.
  MANLocalizationManager::Instance();
  Scenes::Load("Start");
}

}  // namespace karvoss
