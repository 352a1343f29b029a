/*
 * Forwards calls to a shop bar and passes the bar's events on to whichever windows have
 * subscribed.
 */
#include "mission_ui/common/mission_shop.h"

#include "garage/shop/gui_shop_magazine.h"
#include "garage/shop/gui_upper_bar_briefing.h"
#include "platform/scene/templates.h"

namespace karvoss {

KV_REGISTER(MissionShop);

void MissionShop::Open(Page page) {
  using Group = GUIShopMagazine::eTypePurchases;
  Bar().UpperBar->SetActive(true);
  Bar().shop->SetPanel(page == Page::Fuel ? Group::Fuel : Group::Prem);
  Bar().shop->DestroyBackClick();
}

void MissionShop::Close() { Bar().BackCkick(); }
void MissionShop::SetClosesAtOnce(bool atOnce) { Bar().BackTransition = atOnce; }

// Builds the bar on first use and hooks up its events just once. Every public call but OnQuit
// comes through here, so even Close builds a bar if none exists.
GUIUpperBarBriefing& MissionShop::Bar() {
  if (!bar_) {
    bar_ = Instantiate(Templates::Load<GUIUpperBarBriefing>("Shop/MissionShop"), node);
    bar_->shop->OnClose += {this, [this] { onClosed(); }};
    bar_->shop->OnBuyProduct += {this, [this] { onBought(); }};
    bar_->shop->noMoney += {this, [this] { onNoMoney(); }};
  }
  return *bar_;
}

}  // namespace karvoss
