/*
 * Runs the newest registered close action when Escape is pressed, unless `blockBacks` is set, as
 * it is during a change of scene.
 */
#include "core/app/man_input_back_manager.h"

#include "audio/music_manager.h"
#include "platform/input/input.h"
#include "platform/scene/search.h"

namespace karvoss {

Ref<MANInputBackManager> MANInputBackManager::Instance() {
  return PersistentInstance<MANInputBackManager>("_InputBackManager");
}

void MANInputBackManager::DestroyLast(const Callback<>& action) {
  if (const auto oldest = std::ranges::find(escapes, action); oldest != escapes.end()) escapes.erase(oldest);
}

void MANInputBackManager::OnFrame() {
  if (blockBacks || !Input::KeyPressed(Key::Escape)) return;
  // A screen may be unloaded without having removed its action.
  std::erase_if(escapes, [](const Callback<>& action) { return !action.IsOwnerAlive(); });
  if (escapes.empty()) return;
  // Copied before it runs, since a closing window may remove its entry from the list while the
  // action is still executing.
  LastAction = escapes.back();
  if (!LastAction) return;
  MusicManager::SetButtonMusic();
  LastAction();
}

}  // namespace karvoss
