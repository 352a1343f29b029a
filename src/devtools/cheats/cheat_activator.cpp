/*
 * Counts a button's presses while the component lives; EnableCheats is called at the sixteenth and
 * again at every later one.
 */
#include "devtools/cheats/cheat_activator.h"

#include "core/app/global_game.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

constexpr int kPressesNeeded = 16;

}  // namespace

KV_REGISTER(CheatActivator);

void CheatActivator::OnStart() { node->Get<UiButton>()->onClick += {this, &CheatActivator::Tick}; }

void CheatActivator::Tick() {
  if (++countTicks >= kPressesNeeded) GlobalGame::EnableCheats();
}

}  // namespace karvoss
