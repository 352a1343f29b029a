// GUIUpperPanel's ways into the shop and the garage, and back.
#include "audio/music_manager.h"
#include "core/config/config_loader.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "garage/shop/gui_shop_magazine.h"
#include "garage/shop/scr_show_megapacks.h"
#include "hub/logic_cross_menu.h"

namespace karvoss {
namespace {

using Goods = GUIShopPanel::eTypePanel;
using Item = SCRShopMagazine::eTypeShopBuy;
using State = MANGameManager::eStates;
using Tab = SCRShopMagazine::eTypePurchases;

constexpr float kRequestedPageDelay = 0.2f;

// A page missing from this map opens the shop without choosing a tab. Fuel and Premium have to
// stay in it, since OpenRequestedPage looks them up with at(), which throws on a missing key.
const std::map<Goods, Tab> kTabOfPage{{Goods::Coins, Tab::Coins},
                                      {Goods::Premium, Tab::Prem},
                                      {Goods::Fuel, Tab::Fuel},
                                      {Goods::Blueprints, Tab::BluePrint},
                                      {Goods::CarsBluePrints, Tab::CarsBluePrints}};

// Items whose card does not depend on the amount needed. Positions count from 0 within a tab,
// which is why numbers repeat: BluePrintRocket and BlueCar2 are both 0.
const std::map<Item, int> kFixedCards{
    {Item::BluePrintRocket, 0}, {Item::BluePrintArmor, 1}, {Item::BluePrintEngine, 2},
    {Item::BluePrintFuel, 3},   {Item::BlueCar2, 0},       {Item::BlueCar3, 1},
    {Item::BlueCar4, 2},        {Item::BlueCar5, 3},       {Item::BluePrintCar11, 4},
    {Item::BossEventCar, 5},    {Item::Vazuduve, 6}};

bool IsHubTutorialOn() {
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  return hub && hub->IsTutorial;
}

bool IsInMission() {
  const State state = MANGameManager::CurrentState();
  return state == State::Game || state == State::Pause || state == State::BriefGame || state == State::Revive;
}

void StopSoundOf(GUIUpperPanel::eTypePanel panel) {
  using enum GUIUpperPanel::eTypePanel;
  Audio::StopBackgroundMusic();
  if (panel == Saloon) MusicManager::SetStopSaloonMusic();
  if (panel == Map) MusicManager::StopMapBackMusic();
  if (panel == Crossmenu) MusicManager::OnDisableFireCrossmenu();
  if (panel == Garage) MusicManager::StopBackGarage();
  Audio::Pause();
}

void ResumeSoundOf(GUIUpperPanel::eTypePanel panel) {
  using enum GUIUpperPanel::eTypePanel;
  if (panel == Saloon) MusicManager::SaloonMusicBack();
  if (panel == Map) MusicManager::MapBackMusic();
  if (panel == Garage) MusicManager::GarageBackMusic();
  if (panel == Crossmenu) {
    MusicManager::SetInterfaceMusic();
    MusicManager::OnFireCrossmenu();
  }
  Audio::Resume();
}

}  // namespace

// Stopping reads typePanel, the panel being left, and resuming reads lastTypePanel, the one to
// return to. So the call with false has to come before the panel changes, as in EnterShop.
void GUIUpperPanel::ActiveSoundEffectShop(bool active) const {
  active ? ResumeSoundOf(lastTypePanel) : StopSoundOf(typePanel);
}

void GUIUpperPanel::EnterShop() {
  // A second entry would store Shop in lastTypePanel, and the way back would then lead to the shop
  // itself.
  if (typePanel == eTypePanel::Shop) return;
  lastTypePanel = typePanel;
  ActiveSoundEffectShop(false);
  ChangeTypePanel(eTypePanel::Shop);
  _newShopPanel->SetActive(true);
}

void GUIUpperPanel::OpenWindowShop(Goods pan, int needValue, Item typeBuy) {
  if (pan == Goods::Coins) typeBuy = Item::Coins;
  if (pan == Goods::Fuel) typeBuy = Item::Fuel;
  // The transition gets copies of the arguments, so typeBuy has to be settled before this point.
  MANGameManager::Transition({this, [=, this] {
                                EnterShop();
                                if (!kTabOfPage.contains(pan)) return;
                                _newShopPanel->SetPanel(kTabOfPage.at(pan));
                                // With a needValue of 0 there is no amount to match, so the tab
                                // opens without a chosen card.
                                if (needValue != 0 && pan != Goods::Premium)
                                  _newShopPanel->SetIndexCards(
                                      IndexBuyProduct(kTabOfPage.at(pan), needValue, typeBuy));
                              }});
}

Routine GUIUpperPanel::OpenRequestedPage() {
  co_await RealSeconds(kRequestedPageDelay);
  EnterShop();
  // Clears the request as it is read, so that one request opens one page.
  const Goods page = std::exchange(OpenInAwake, Goods::None);
  if (page == Goods::Fuel || page == Goods::Premium) _newShopPanel->SetPanel(kTabOfPage.at(page));
}

// Finds the first offer larger than the shortfall, or the last offer when none is. With offers of
// 100, 500 and 1000, a need of 700 and 400 in hand, the shortfall is 300: 100 is passed over and
// index 1 is returned, or 2 on the fuel page.
int GUIUpperPanel::IndexBuyProduct(Tab typePurchase, int needValue, Item typeBuy) {
  if (kFixedCards.contains(typeBuy)) return kFixedCards.at(typeBuy);
  const int have = typeBuy == Item::Coins  ? ProgressCokies::shop().money
                   : typeBuy == Item::Fuel ? ProgressCokies::progressGame().countFuel
                                           : 0;
  const auto& offers =
      FindBy(ConfigLoader::NewShop()->values, &SCRShopMagazine::PuschasesType::typeBuy, typePurchase)->values;
  int index = 0;
  while (index + 1 < std::ssize(offers) && offers[index].TypeAndValue.at(0).value <= needValue - have)
    ++index;
  // The fuel page's first card shows the tank.
  return typePurchase == Tab::Fuel ? index + 1 : index;
}

void GUIUpperPanel::ClickTab(Tab tab) {
  if (IsHubTutorialOn()) return;
  // The shop is open already or a mission is running, so only the tab changes: no transition, no
  // stored panel and no change of sound.
  if (typePanel == eTypePanel::Shop || IsInMission())
    return _newShopPanel->SetTypePanel(static_cast<int>(tab));
  MANGameManager::Transition({this, [this, tab] {
                                EnterShop();
                                _newShopPanel->SetTypePanel(static_cast<int>(tab));
                                if (tab != Tab::MegaPack) return;
                                const auto packs = ConfigLoader::ShowMegapacksLevels()->GetShowMegapack(
                                    ProgressCokies::levels().CountWonLevels());
                                // Picks the last of the packs available for this number of wins;
                                // the check keeps the index from becoming -1.
                                if (!packs.empty())
                                  _newShopPanel->SetIndexMegaCards(static_cast<int>(packs.size()) - 1);
                              }});
}

void GUIUpperPanel::SetSpecialOffer() { ClickTab(Tab::MegaPack); }

void GUIUpperPanel::ClickBackShop() {
  MANGameManager::Transition({this, &GUIUpperPanel::ClickBackShopInstantly});
}

// Must run while lastTypePanel still holds the panel stored by EnterShop, because both the sound
// and the panel are restored from it.
void GUIUpperPanel::ClickBackShopInstantly() {
  ActiveSoundEffectShop(true);
  ChangeTypePanel(lastTypePanel);
  _newShopPanel->SetActive(false);
}

void GUIUpperPanel::ClickGarage() {
  if (IsHubTutorialOn() || IsInMission()) return;
  MusicManager::StopAllMusic();
  // Leaves the shop directly, without a transition, so the panel is restored before the state
  // changes and the scene loads.
  if (typePanel == eTypePanel::Shop) ClickBackShopInstantly();
  MANGameManager::StateChange(State::Garage);
  MANGameManager::LoadScene(MANGameManager::eScenes::GarageScene, true, true);
  LogicCrossMenu::Enters.push(eTypePanel::Garage);
}

}  // namespace karvoss
