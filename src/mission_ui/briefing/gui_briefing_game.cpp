/*
 * Runs the booster window from its opening to its destruction. Init settles whether this is the
 * tutorial, wires the slots and then lets SetPrices decide which buttons show. A booster is taken
 * through one of three ways, money, a video or the tutorial, and all of them end in HandOver,
 * which marks the slot and announces the boost. The purchase count selects the price for every
 * slot, so SetPrices has to follow each change of it outside the tutorial. CloseWindows lets go of
 * the shared shop before the node is destroyed.
 */
#include "mission_ui/briefing/gui_briefing_game.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/config/config_loader.h"
#include "core/save/game_mission.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "mission_ui/briefing/gui_briefing_start_screen.h"
#include "mission_ui/common/mission_shop.h"
#include "mission_ui/common/running_mission.h"
#include "mission_ui/common/widgets.h"
#include "mission_ui/display/logic_hud_controller.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"
#include "services/analytics_manager.h"
#include "services/windows/gui_no_video_available.h"

namespace karvoss {
namespace {

using Self = GUIBriefingGame;

constexpr auto kVideo = AdvertWrapper::eRewardVideoType::Booster;
// By slot index. The length also bounds the draw in PickVideoSlot, so it has to match the number
// of slots.
constexpr std::array kSlotPlacements{"Booster Health", "Booster Rocket", "Booster Fuel"};

std::string BoostText(const SCRBoosters::BoostersItem& booster) {
  if (booster.type == SCRBoosters::ETypeBossters::rocket) return "+" + FormatReal(booster.coefValues);
  return "+" + FormatReal(booster.coefValues * 100) + "%";
}

}  // namespace

KV_REGISTER(GUIBriefingGame);

void GUIBriefingGame::Init() {
  node->SetActive(true);
  startBriefing->SetActive(true);
  startBriefing->Init();
  // The mission after the first win hands its boosters out free, to show what they are.
  ProgressCokies::progressGame().takeTutorialBoosters =
      !running_mission::AwaitsFirstWin() || ProgressCokies::levels().CountWonLevels() != 1;
  // Read only after the flag above is set, since IsTutorial looks at that flag.
  const bool tutorial = IsTutorial();
  AddBackAction({this, tutorial ? &Self::IgnoreBack : &Self::CloseWindows});
  _takeBooster->alpha = tutorial ? 1 : 0;
  if (tutorial) BeginTutorial();
  Start(SpawnCard());
  ShowObjective();
  for (int i = 0; i < std::ssize(listBoosters); ++i) SetUpSlot(i);
  SetShown({btnClose, buyCoinsBtn}, !tutorial);
  // Before SetPrices, which needs the drawn slot to choose between the video and the money button.
  PickVideoSlot();

  btnClose->onClick += {this, &Self::CloseWindows};
  buyCoinsBtn->onClick += {this, &Self::OpenShop};
  // The shop outlives this window, so CloseWindows has to take these two handlers off again.
  shop->onNoMoney += {this, &Self::SpawnNoMoney};
  shop->onBought += {this, &Self::SetPrices};
  SetPrices();
}

// The listeners of onClose run while the window still exists; the node is destroyed last.
void GUIBriefingGame::CloseWindows() {
  RemoveBackAction({this, &Self::CloseWindows});
  node->SetActive(false);
  LogicHUDController::Instance()->ClickHandlerResume();
  AnimationNameMission->SetTrigger("if_exitBoosters");
  shop->onNoMoney.RemoveOwnedBy(this);
  shop->onBought.RemoveOwnedBy(this);
  onClose();
  node->Destroy();
}

// Without an ItemsParent the totem is left as it is too.
void GUIBriefingGame::DisableBoosters() {
  if (!ItemsParent) return;
  ItemsParent->SetActive(false);
  startBriefing->TotemEnable(true);
}

Ref<UiText> GUIBriefingGame::MissionName() const {
  const auto block =
      std::ranges::find(namesMission, running_mission::ShownObjective(), &MissionNames::typeTask);
  return block == namesMission.end() ? nullptr : block->missionName;
}

void GUIBriefingGame::OnFrame() {
  // A taken slot is skipped before its price is looked up. After the last purchase indexBuy may
  // lie past the end of the price list, where the lookup would throw.
  for (int i = 0; i < std::ssize(listBoosters); ++i) {
    if (!listBoosters[i].isBuy) listBoosters[i].animatorButton->Play(CanAfford(i) ? "Normal" : "dis");
  }
}

// Waits out the frame in which the window opens, and triggers nothing if the card has been hidden
// by then.
Routine GUIBriefingGame::SpawnCard() {
  co_await EndOfFrame();
  if (startBriefing->Active()) SpawnBriefing->SetTrigger("spawn");
}

void GUIBriefingGame::ShowObjective() {
  const TaskType objective = running_mission::ShownObjective();
  for (const MissionNames& block : namesMission) block.go->SetActive(block.typeTask == objective);
  // Only objectives that count kills have a number to fill in. A missing label or a label without
  // localized text is passed over.
  const Ref<UiText> label = MANTaskManager::CountsKills(objective) ? MissionName() : nullptr;
  if (const Ref<LocalizedText> words = label ? label->node->Get<LocalizedText>() : nullptr) {
    words->FillIn(running_mission::Task().needValue);
  }
}

// --- The offer

const SCRBoosters::BoostersItem& GUIBriefingGame::Booster(int index) {
  return ConfigLoader::Boosters()->boosters.at(ProgressCokies::progressGame().choosenCar).boosters.at(index);
}

// Compares with the price at the current purchase count, so the answer for a slot can change when
// another one is bought.
bool GUIBriefingGame::CanAfford(int index) const { return ProgressCokies::shop().premMoney >= Price(index); }

void GUIBriefingGame::SetUpSlot(int index) {
  BriefBoostersItem& slot = listBoosters[index];
  slot.valueTxt->text = BoostText(Booster(index));
  slot.btn->onClick += {this, [this, index] { BuyBoosters(index, true); }};
  slot.btnWatchVideo->onClick += {this, [this, index] { WatchVideoFreeBooster(index); }};
  slot.btnTakeBooster->onClick += {this, [this, index] { BuyTutorialBooster(index); }};
  // All three buttons start hidden. SetPrices brings up one of the first two, or
  // OfferTutorialBoosters the third.
  SetShown({slot.btn, slot.btnWatchVideo, slot.btnTakeBooster}, false);
  if (IsTutorial()) SetAllShown(slot.disableObjects, false);
}

// Without a video ready the index stays at -1, which matches no slot. The previous draw is static
// and so carries over from window to window: after slot 1 the draw is repeated until it gives
// another slot.
void GUIBriefingGame::PickVideoSlot() {
  if (!AdvertWrapper::instance()->CheckRewardVideo(kVideo)) return;
  do {
    indexRandomWatch = Random::Range(0, static_cast<int>(kSlotPlacements.size()));
  } while (indexRandomWatch == _prevWatchBooster);
  _prevWatchBooster = indexRandomWatch;
}

void GUIBriefingGame::SetPrices() {
  Money->SetNumber(ProgressCokies::shop().premMoney);
  // The tutorial hands boosters out free, so only the balance is refreshed and the buying buttons
  // stay hidden.
  if (IsTutorial()) return;
  const bool offersVideo = !isNotAdvert && AdvertWrapper::instance()->CheckRewardVideo(kVideo);
  bool nothingToDo = true;
  for (int i = 0; i < std::ssize(listBoosters); ++i) {
    const BriefBoostersItem& slot = listBoosters[i];
    // Stays true only while no slot is taken and none can be paid for. With 4 coins and every
    // price at 5 it holds; one taken slot ends it.
    nothingToDo &= !slot.isBuy && !CanAfford(i);
    if (slot.isBuy) continue;
    slot.price->SetNumber(Price(i));
    slot.price->color = slot.icoprice->color = CanAfford(i) ? normalColor : noMoneyColor;
    // A slot that costs nothing keeps its ordinary button, as a video would gain the player
    // nothing.
    const bool byVideo = offersVideo && i == indexRandomWatch && Price(i) != 0;
    SetShown(slot.btnWatchVideo, byVideo);
    SetShown(slot.btn, !byVideo);
    if (GlobalGame::Instance()->isNBO) SetShown(slot.icowatch, false);
  }
  // A player who can buy nothing is pointed to the start button straight away; otherwise the first
  // booster taken does that.
  if (nothingToDo) AnimationButtonStart->SetEnabled(true);
}

// A video booster skips both the charge and the purchase count, so it does not make the others
// dearer. Without enough money the shop opens and the slot stays on offer.
void GUIBriefingGame::BuyBoosters(int index, bool isbuy) {
  if (listBoosters.at(index).isBuy) return;
  if (isbuy && !CanAfford(index)) return OpenShop();
  if (isbuy) {
    // Charged before the count goes up. With prices 10, 20, 30 the first purchase costs 10, and
    // the remaining slots then show 20.
    ProgressCokies::shop().AddPremMoney(-Price(index), "buy booster from game", "Game briefing");
    ++indexBuy;
  }
  AnimationButtonStart->SetEnabled(true);
  HandOver(index);
  SetPrices();
  // Boosters from money and from videos count towards the daily mission; tutorial ones do not pass
  // through here.
  ++ProgressCokies::gamesMission().GetMission(SCRDailyMission::eTypeTask::UseBoosters)->MyValues;
  AnalyticsManager::Log_Event("Booster", isbuy ? "Bought" : "Video", EnumName(Booster(index).type));
}

// Neither charges nor checks anything, so callers must first make sure that the slot is not taken.
void GUIBriefingGame::HandOver(int index) {
  BriefBoostersItem& slot = listBoosters[index];
  slot.isBuy = true;
  SetShown({slot.btn, slot.btnWatchVideo, slot.btnTakeBooster}, false);
  SetAllShown(slot.disableObjects, false);
  slot.animatorButton->Play("dis");  // The frame step leaves a taken slot alone.
  // The triggers count from 1: slot 0 sets "booster1_off".
  ParentBoosterAnimator->SetTrigger(fmt::format("booster{}_off", index + 1));
  LogicHUDController::Instance()->ActiveTypeBoosterWindow(Booster(index).type);
  BoosterAddValue(Booster(index).type, Booster(index).coefValues);
}

void GUIBriefingGame::OpenShop() {
  MANGameManager::Transition({this, [this] { shop->Open(MissionShop::Page::Premium); }});
}

// --- Videos

void GUIBriefingGame::WatchVideoFreeBooster(int index) {
  // Kept because neither the callbacks nor the retry button are given the slot.
  indexAdvert = index;
  // While the request is under way, going back counts as a failed video.
  AddBackAction({this, &Self::NoVideo});
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(kVideo, {this, &Self::VideoComplete},
                                                         {this, &Self::NoVideo}, kSlotPlacements.at(index));
}

void GUIBriefingGame::VideoComplete(bool success) {
  if (!success) return NoVideo();
  RemoveBackAction({this, &Self::NoVideo});
  noVideoAvailable->SetActiveWindow(false);
  AdvertWrapper::instance()->AddBoosterMinutes();
  BuyBoosters(indexAdvert, false);
}

// Reached by a failed request, an unfinished video or the back action. The flag is set before
// SetPrices, so the slot gets its money button back. Trying again still asks for the same slot.
void GUIBriefingGame::NoVideo() {
  RemoveBackAction({this, &Self::NoVideo});
  noVideoAvailable->onTryAgain = {this, [this] { WatchVideoFreeBooster(indexAdvert); }};
  noVideoAvailable->Open(false);
  isNotAdvert = true;
  SetPrices();
}

// --- The tutorial

bool GUIBriefingGame::IsTutorial() { return !ProgressCokies::progressGame().takeTutorialBoosters; }

void GUIBriefingGame::BeginTutorial() {
  SpawnBriefing->Play("BriefingSpawn");
  SetShown(TintTutorial, true);
  BoosterWindowAnimator->SetTrigger("Finish_dialogue");
  Start(OfferTutorialBoosters());
  startBriefing->TotemEnable(false);
  startBriefing->TotemParent(false);
  _imgTutorial->SetEnabled(true);
}

Routine GUIBriefingGame::OfferTutorialBoosters() {
  // The take buttons appear only once the window's current animation has had time to play.
  co_await RealSeconds(BoosterWindowAnimator->StateLength());
  for (const BriefBoostersItem& slot : listBoosters) {
    SetAllShown(slot.disableObjects, true);
    SetShown(slot.btnTakeBooster, true);
  }
}

void GUIBriefingGame::BuyTutorialBooster(int index) {
  if (listBoosters.at(index).isBuy) return;
  HandOver(index);
  // Here the count only tells when the last slot is taken; no price is read from it.
  if (++indexBuy == std::ssize(listBoosters)) Start(EndTutorial());
}

Routine GUIBriefingGame::EndTutorial() {
  constexpr float kFadeSeconds = 0.75f;
  const Color start = _imgTutorial->color;
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::UnscaledDelta()) {
    // Fades in unscaled time: at 0.375 of 0.75 seconds the image is halfway to clear.
    _imgTutorial->color = Lerp(start, kClear, elapsed / kFadeSeconds);
    co_await NextFrame();
  }
  TintTutorial->SetEnabled(true);
  // From here IsTutorial is false.
  ProgressCokies::progressGame().takeTutorialBoosters = true;
  _imgTutorial->SetEnabled(false);
  _takeBooster->alpha = 0;
  SetShown(btnClose, true);
  AnimationButtonStart->SetEnabled(true);
  // Until now the back action did nothing; from here it closes the window.
  RemoveBackAction({this, &Self::IgnoreBack});
  AddBackAction({this, &Self::CloseWindows});
}

}  // namespace karvoss
