/*
 * Keeps the action it registered, so that the same one can be taken off the stack later.
 */
#include "services/windows/back_key_entry.h"

#include "core/app/man_input_back_manager.h"
#include "platform/app/application.h"

namespace karvoss {

void BackKeyEntry::Set(Callback<> action) {
  Clear();
  action_ = std::move(action);
  MANInputBackManager::Instance()->RegisterAction(action_);
}

void BackKeyEntry::Clear() {
  // The exchange empties action_, so a second Clear does nothing.
  if (action_ && !Application::IsQuitting())
    MANInputBackManager::Instance()->DestroyLast(std::exchange(action_, {}));
}

}  // namespace karvoss
