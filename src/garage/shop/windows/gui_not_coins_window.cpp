/*
 * Runs the window that appears when premium money is short. Its buttons and the back key all end
 * in Dismiss, which starts one closing routine that plays the animation, opens the shop if asked
 * to, and then hides the node.
 */
#include "garage/shop/windows/gui_not_coins_window.h"

#include "core/app/man_game_manager.h"
#include "core/save/shop.h"
#include "garage/widgets/showing.h"
#include "hub/top_bar/gui_upper_panel.h"
#include "platform/animation/animator.h"
#include "platform/ui/controls/ui_button.h"

namespace karvoss {
namespace {

using Self = GUINotCoinsWindow;

constexpr float kClosingSeconds = 0.5f;

}  // namespace

KV_REGISTER(GUINotCoinsWindow);

void GUINotCoinsWindow::OnCreate() {
  _btnaccept->onClick += {this, &Self::ClickHandlerOKAccept};
  _btnclose->onClick += {this, &Self::CloseWindow};
  _btncloseTab->onClick += {this, &Self::CloseWindow};
}

void GUINotCoinsWindow::OnEnable() { AddBackAction({this, &Self::CloseWindow}); }
void GUINotCoinsWindow::OnDisable() { RemoveBackAction({this, &Self::CloseWindow}); }

void GUINotCoinsWindow::ClickHandlerOKAccept() {
  // During BriefGame the accept button merely closes the window, and in other states it leads on
  // to the shop.
  Dismiss(MANGameManager::CurrentState() != MANGameManager::eStates::BriefGame);
}

void GUINotCoinsWindow::Dismiss(bool shop) {
  // Presses during the closing animation are ignored, so the first one decides whether the shop
  // opens.
  if (!closing_.IsRunning()) closing_ = Start(HideWhenClosed(shop));
}

Routine GUINotCoinsWindow::HideWhenClosed(bool shop) {
  // Taken off before the animation, so that the back key no longer aims at a window on its way
  // out.
  RemoveBackAction({this, &Self::CloseWindow});
  const Ref<Animator> animator = node->Get<Animator>();
  animator->SetTrigger("Close");
  // Without a clip to play there is nothing to wait for, and the delay is 0.
  co_await RealSeconds(animator->StateHasClip() ? kClosingSeconds : 0);
  if (shop) {
    // Asks for one more than the player owns, so a balance of 40 is passed on as 41, a sum still
    // out of reach.
    GUIUpperPanel::Instance()->OpenWindowShop(GUIShopPanel::eTypePanel::Premium,
                                              ProgressCokies::shop().premMoney + 1,
                                              SCRShopMagazine::eTypeShopBuy::Coins);
  }
  node->SetActive(false);
}

}  // namespace karvoss
