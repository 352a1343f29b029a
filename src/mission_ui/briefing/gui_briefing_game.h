#pragma once

#include "core/config/car_tables.h"
#include "mission/task_type.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class GUIBriefingStartScreen;
class GUINoVideoAvailable;
class MissionShop;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

// The window before a mission starts: its card, and three boosters to buy. Each purchase makes the next one
// dearer. Closing it starts the mission and destroys the window.
class GUIBriefingGame : public Component {
 public:
  struct BriefBoostersItem {
    Ref<UiButton> btn, btnWatchVideo, btnTakeBooster;
    Ref<UiText> price, valueTxt;
    Ref<UiImage> icowatch, icoprice;
    std::vector<Ref<Node>> disableObjects;  // Shown while the booster is on offer.
    Ref<Animator> animatorButton;
    KV_RECORD(BriefBoostersItem, btn, btnWatchVideo, btnTakeBooster, price, valueTxt, icowatch, icoprice,
              disableObjects, animatorButton);

    bool isBuy = false;
  };

  struct MissionNames {
    Ref<Node> go;
    Ref<UiText> missionName;
    TaskType typeTask = TaskType::ToFinish;
    KV_RECORD(MissionNames, go, missionName, typeTask);
  };

  Event<SCRBoosters::ETypeBossters, float> BoosterAddValue;  // For every booster taken.
  Event<> onClose;
  Ref<Node> NameParentWindow;  // Holds the objectives' labels, which outlive the window.

  void Init();
  void DisableBoosters();
  // The label of the running mission's objective; empty when there is none.
  Ref<UiText> MissionName() const;

  // `isbuy` is false for one that a video has paid for.
  void BuyBoosters(int index, bool isbuy);
  void WatchVideoFreeBooster(int index);
  void BuyTutorialBooster(int index);
  void OpenShop();
  void CloseWindows();

  void OnFrame() override;

 private:
  static bool IsTutorial();
  static const SCRBoosters::BoostersItem& Booster(int index);
  int Price(int index) const { return Booster(index).prices.at(indexBuy); }
  bool CanAfford(int index) const;

  void BeginTutorial();
  void ShowObjective();
  void SetUpSlot(int index);
  void PickVideoSlot();
  void SetPrices();
  void HandOver(int index);
  void VideoComplete(bool success);
  void NoVideo();
  void SpawnNoMoney() { WindowNoCoins->SetActive(true); }
  void IgnoreBack() {}
  Routine SpawnCard();
  Routine OfferTutorialBoosters();
  Routine EndTutorial();

  static inline int _prevWatchBooster = -1;
  KV_RESETS(_prevWatchBooster);

  std::vector<BriefBoostersItem> listBoosters;
  std::vector<MissionNames> namesMission;
  Color normalColor, noMoneyColor;
  Ref<UiButton> btnClose, buyCoinsBtn;
  Ref<GUIBriefingStartScreen> startBriefing;
  Ref<MissionShop> shop;
  Ref<Node> WindowNoCoins, ItemsParent;
  Ref<Animator> AnimationNameMission, AnimationButtonStart, SpawnBriefing, BoosterWindowAnimator,
      TintTutorial, ParentBoosterAnimator;
  Ref<UiText> Money;
  Ref<UiImage> _imgTutorial;
  Ref<UiGroup> _takeBooster;
  Ref<GUINoVideoAvailable> noVideoAvailable;

  int indexBuy = 0;           // Purchases so far, which is the index into every list of prices.
  bool isNotAdvert = false;   // A video has failed, so no more are offered.
  int indexAdvert = 0;        // The slot of the video under way.
  int indexRandomWatch = -1;  // The slot that a video can pay for.

  KV_FIELDS(GUIBriefingGame, Component, listBoosters, namesMission, normalColor, noMoneyColor, btnClose,
            buyCoinsBtn, startBriefing, shop, WindowNoCoins, NameParentWindow, ItemsParent,
            AnimationNameMission, AnimationButtonStart, SpawnBriefing, BoosterWindowAnimator, TintTutorial,
            ParentBoosterAnimator, Money, _imgTutorial, _takeBooster, noVideoAvailable);
};

}  // namespace karvoss
