/*
 * Exercises two garage windows from sample scenes: a shop that sells packs by quantity and a panel
 * that offers a part. The shop is worked through SetPanel and button clicks; the panel is filled
 * by one SetBuyWindow call per case.
 */
#include "core/app/man_game_manager.h"
#include "core/remote/kv_prices.h"
#include "garage/garage_test.h"
#include "garage/unwired/gui_garage_buy_panel.h"

namespace karvoss {
namespace {

using Page = GUIShopPanel::eTypePanel;
using State = MANGameManager::eStates;

class PackShopTest : public GarageTest {
 protected:
  // Hidden at first, so that SetPanel is what opens it. panel is read from window, so the members
  // must keep their order.
  PackShopTest() { window->SetActive(false); }

  Ref<Node> window = Show("samples/garage/PackShop");
  Ref<GUIShopPanel> panel = window->Get<GUIShopPanel>();
};

// Fewer at a quantity of 1 stays there, so two steps up give 3; a drop to 0 would have ended at 2.
// The 1 left over cannot pay for another pack.
TEST_F(PackShopTest, BlueprintsAreSoldByQuantity) {
  const int price = KVPrices::GetBundleByKey(KVPrices::PARTSPACK)[1]->prices[0].value;
  Wallet().premMoney = 3 * price + 1;
  panel->SetPanel(Page::Blueprints, "BluePrintEngine");
  EXPECT_TRUE(Find(window, "Plan3/Selected"));
  for (const char* button : {"Plan2/Fewer", "Plan2/More", "Plan2/More", "Plan2/Foot/Buy"})
    Click(window, button);
  EXPECT_EQ(Wallet().bluePrintArmor, 3);
  EXPECT_EQ(Wallet().premMoney, 1);
  EXPECT_EQ(Text(Find(window, "Receipt"), "Title"), "+3");

  Click(window, "Plan2/Foot/Buy");
  EXPECT_EQ(Wallet().bluePrintArmor, 3);
  EXPECT_EQ(Text(window, "Plan2/Heading"), "+ 1");
}

TEST_F(PackShopTest, ItIsAStateOfItsOwnExceptInABriefing) {
  for (const auto& [before, during] :
       {std::pair{State::Map, State::Shop}, {State::BriefGame, State::BriefGame}}) {
    MANGameManager::StateChange(before);
    panel->SetPanel(Page::Fuel);
    EXPECT_EQ(MANGameManager::CurrentState(), during);
    panel->CloseWindowsShop();
    // Closing takes some time, so the window is checked only after a second has run.
    RunFor(1);
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(MANGameManager::CurrentState(), before);
  }
}

// Money is looked at before blueprints: with 99 of 100 and no blueprints the button asks for
// coins. Expected icons must follow the order of the lookup loop.
TEST_F(GarageTest, ThePartOffersButtonAsksForWhatIsShort) {
  const Ref<Node> window = Show("samples/garage/PartOffer");
  const struct {
    const char* currency;
    int money;
    int blueprints;
    const char* caption;
    std::vector<std::string> icons;
  } cases[] = {{"Coins", 100, 2, "Price", {"Icon"}},
               {"Coins", 99, 0, "GetCoins", {"Icon"}},
               {"Gold", 99, 2, "GetPrem", {"Gem"}},
               {"Gold", 100, 1, "GetBluePrint", {"Gem", "Speed"}},
               {"Coins", 100, 1, "GetBluePrint", {"Gem", "Speed"}}};
  for (const auto& [currency, money, blueprints, caption, icons] : cases) {
    window->Get<GUIGarageBuyPanel>()->SetBuyWindow("Speed", blueprints, {100, currency, 2}, 3605, money, {});
    const auto captions = Find(window, "Buy")->GetAllInChildren<UiText>();
    ASSERT_EQ(captions.size(), 1u) << caption;
    EXPECT_EQ(captions[0]->node->name, caption);
    std::vector<std::string> shown;
    for (const char* icon : {"Icon", "Gem", "Damage", "Armor", "Speed", "Fuel"}) {
      if (Find(window, fmt::format("Face/{}", icon))) shown.emplace_back(icon);
    }
    EXPECT_EQ(shown, icons) << caption << " " << currency;
  }
}

}  // namespace
}  // namespace karvoss
