#pragma once

#include "garage/carousel/car_load.h"
#include "garage/cars.h"
#include "garage/model/time_info.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class CONSkinnerController;
class CONVehicleController;
class GUIDataTutorial;
class GUIDialogueController;
class GUIGarageBricks;
class GUIGarageBuyInfo;
class GUIGarageBuyPanel;
class GUIGarageBuyPanelNew;
class GUIGarageCarSelect;
class GUIGarageModel;
class GUIGarageStar;
class GUISkipBossCar;
class LocalizedText;
class ParticleSystem;
class UiButton;
class UiGroup;
class UiImage;
class UiSlider;
class UiText;
class UiToggle;

// The garage's screen. It decides nothing: GUIGarageModel tells it what to show and hears its buttons. During
// the upgrade tutorial it uses the tutorial's own buy panel and timer rows.
class GUIGarageView : public Component {
 public:
  // The widgets of one stat.
  struct GarageUpgradeItem {
    Ref<UiImage> progressBar;
    Ref<UiImage> progressGet;  // The bar after the next upgrade.
    Ref<UiSlider> border;      // The best that this car can reach, among all cars.
    Ref<UiText> progressText;
    Ref<UiButton> button;
    Ref<GUIGarageBricks> bricks;
    // Only the stat that the tutorial upgrades has these.
    Ref<UiButton> buttonTutorial;
    Ref<GUIGarageBricks> bricksTutorial;

    KV_RECORD(GarageUpgradeItem, progressBar, progressGet, border, progressText, button, bricks,
              buttonTutorial, bricksTutorial);
  };

  // What the blueprint card says of a car.
  struct Card {
    int carIndex = 0;
    int blueprints = 0;
    bool show = false;
    bool showBuyBtn = false;   // All blueprints are there.
    bool payAndBuild = false;  // It is opened for coins instead of being built.
  };

  // Both with the stat's key.
  Event<std::string> upgradeButton;
  Event<std::string> boostButton;
  bool BlockAnim = false;  // A card is being drawn; the carousel's buttons wait for it.

  // Once, before anything else.
  void Init(const std::vector<CarLoad>& cars);

  // --- The carousel, by position
  const std::vector<Ref<CONSkinnerController>>& SkinnerCars() const;
  const std::vector<Ref<CONVehicleController>>& Vehicles() const;
  void GoToCar(int position) const;
  void ChangeLockCar(int position, bool locked) const;
  // A car that is shown is also raised by `plusPosition` world units.
  void ActiveCarInGarage(int position, bool state, float plusPosition) const;
  // The animation of a running engine.
  void SetCarIdling(int position, bool idling) const;
  void SetBlockChange(bool block) const;

  // --- Stats, in garage_view_stats.cpp
  void SetToAllParameters(const PerStat<int>& levels) const;
  void UpgradePanel(std::string_view key, int level) const;
  void SetTextProgress(const PerStat<float>& values, const PerStat<float>& maxima) const;
  // Both ease to the targets in `time` seconds.
  void SetProgress(const PerStat<float>& targets, float time);
  void SetBordersProgress(const PerStat<float>& targets, float time);
  // Previews one stat's next level; the first also hides the previews of the others.
  void SetProgressGet(std::string_view key, float value) const;
  void SetModeProgressGet(std::string_view key, float value) const;
  void ClearProgressSet() const;
  void SetFuelCost(int cost) const;

  // --- The buy panel and the timer rows, in garage_view_stats.cpp
  void SetBuyStatistics(const CarStat& stat, float time, const StepPrice& price) const;
  void HideBuyStatistics() const;
  void SetBought(const std::string& key, float startTime, float pricePrem) const;
  void SetReady(std::string_view key) const;
  void SetTimeTo(std::string_view key, float seconds) const;
  void SetPriceTo(std::string_view key, float price) const;
  void HideItem(std::string_view key) const;
  void SetAllNewStatistics(const std::vector<TimeInfo>& timers, int car) const;

  // --- The blueprint card and the notices, in garage_view_card.cpp
  // Both draw the card at once, and a frame later note in the save that its new blueprints were shown. The
  // second is for the Zovorevad car, which can have its card and its upgrades on show together.
  Routine SetBluePrintProgress(Card card, bool showUpgrades);
  Routine SetBluePrintProgressAtomicCar(Card card, bool showUpgrade);
  void ShowBluePrintWindow(bool show) const { ParentBl->SetActive(show); }
  void EnableWindowUpgrade() const { _parentUpgrades->SetActive(true); }
  void SetActiveUpgrades(bool active) const { _upgrades->SetActive(active); }
  void SetShowBuyCar(bool show) const { BuyThisCar->SetActive(show); }
  void SetBuilding() const;
  void SetBuildTime(float time, float progress, int currentCost) const;
  void SetReadyToBuild() const;
  void PayAndBuild() const;
  void ShowLockedCar(int carIndex, bool show, int needLevel) const;
  void WraithMessageShow(int carIndex) const;

  // Also moves the cars' names aside, since the arrow hangs below the back button, where they begin.
  void SetTutorialArrowBack() const;
  // Fades the workshop's dust to another colour.
  Routine ColorParticle(Color colour);

  // --- What the model shows and hides by itself
  Ref<UiButton> previewButton;
  Ref<UiToggle> previewUpgradeCar;
  Ref<Node> progresses;  // The stats' bars.
  Ref<Node> NameCars;    // One child for each car index.
  Ref<GUIGarageStar> Stars;
  Ref<GUISkipBossCar> SkipBossCar;
  Ref<GUIGarageBuyPanelNew> buyPanel;
  Ref<ParticleSystem> _upgParticle;  // For an upgrade that earns no star.
  Ref<Animator> rewardAnimator;
  Ref<UiImage> Bar;     // Of blueprints.
  Ref<UiText> BarText;  // Their count, or the time that the building still takes.

  // The first visit.
  Ref<GUIDialogueController> dialogue;
  std::vector<Ref<Node>> ChildsUpgrades;  // Hidden throughout.
  Ref<Node> FamilyPortrateParent;
  Ref<Animator> FamilyPortrate;
  // Both hidden while the portrait plays.
  Ref<Node> alphaPortrate;
  Ref<Node> TapToContinueParent;

  // The later tutorials.
  Ref<GUIDataTutorial> tutorialData;
  Ref<Node> UpgradeTutorials;
  Ref<Animator> _animatorTutorial;
  Ref<UiGroup> alphaTutorial;  // Of the stat button that the player is to tap.
  Ref<Node> SwipeObject;

 private:
  void WireStats();
  void WireButtons();
  void Changed(int position) const;
  void OnSetUpgrade(std::string key) const;

  PerStat<const GarageUpgradeItem*> upItems() const;
  Found<const GarageUpgradeItem> Item(std::string_view key) const;
  Ref<GUIGarageBuyPanelNew> BuyPanelInUse() const;
  const std::vector<Ref<GUIGarageBuyInfo>>& InfosInUse() const;
  Ref<GUIGarageBuyInfo> FreeItemInfo() const;
  Ref<GUIGarageBuyInfo> FindByKeyInfo(std::string_view key) const;
  void SetAlphaUpgradeStats() const;

  void ShowCardButtons(const Card& card) const;
  Routine FillCard(Card card, bool soldInShop);
  void OpenBluePrintShop() const;

  Ref<GUIGarageModel> model;
  Ref<GUIGarageCarSelect> _garageSelect;
  Ref<Animator> _showPreviewAnimationButton;
  Ref<ParticleSystem> _system;
  Ref<Node> TutorialArrow;

  GarageUpgradeItem _damageUpgrade, _armorUpgrade, _speedUpgrade, _fuelUpgrade;
  Ref<Node> _parentUpgrades;
  Ref<Node> _upgrades;
  Ref<UiGroup> canvasUpgrades;  // Faded out behind the buy panel.
  Ref<UiText> fuelCost;
  std::vector<Ref<GUIGarageBuyInfo>> infos;
  std::vector<Ref<GUIGarageBuyInfo>> infosTutorial;
  Ref<GUIGarageBuyPanelNew> _buyPanelTutorialNew;
  Ref<GUIGarageBuyPanel> _buyPanelTutorial;  // Optional.
  RoutineHandle progressBarRoutine;
  RoutineHandle progressBarGetRoutine;

  Ref<Node> ParentBl;
  Ref<Node> SimpleCard;
  // Both from car 1 on.
  std::vector<Ref<Node>> CarsCard;
  std::vector<Ref<Node>> CarNames;
  Ref<UiText> CounterText;
  Ref<Node> ParentBar;
  Ref<Node> PlusObject;
  Ref<UiButton> shopBluePrint;
  Ref<UiButton> constructBtn;
  Ref<Node> TimerConstruct;
  Ref<UiImage> TimerBar;
  Ref<UiButton> BuyBtn;  // Skips the building's wait.
  Ref<UiText> PriceText;
  Ref<UiButton> buildBtn;  // Takes the finished car.
  Ref<Node> ParentPayAndConstruct;
  Ref<UiButton> payAndConstruct;
  Ref<UiText> PriceConstruct;
  Ref<Node> BuyThisCar;

  Ref<Node> parentLockedCar;
  // Each beside the label that it fills.
  Ref<LocalizedText> lockedLocalizedCarVovodozud;
  Ref<LocalizedText> lockedLocalizedCarVeridirerov;
  Ref<Node> WraithMessage;

  KV_FIELDS(GUIGarageView, Component, previewButton, previewUpgradeCar, progresses, NameCars, Stars,
            SkipBossCar, buyPanel, _upgParticle, rewardAnimator, Bar, BarText, dialogue, ChildsUpgrades,
            FamilyPortrateParent, FamilyPortrate, alphaPortrate, TapToContinueParent, tutorialData,
            UpgradeTutorials, _animatorTutorial, alphaTutorial, SwipeObject, model, _garageSelect,
            _showPreviewAnimationButton, _system, TutorialArrow, _damageUpgrade, _armorUpgrade, _speedUpgrade,
            _fuelUpgrade, _parentUpgrades, _upgrades, canvasUpgrades, fuelCost, infos, infosTutorial,
            _buyPanelTutorialNew, _buyPanelTutorial, ParentBl, SimpleCard, CarsCard, CarNames, CounterText,
            ParentBar, PlusObject, shopBluePrint, constructBtn, TimerConstruct, TimerBar, BuyBtn, PriceText,
            buildBtn, ParentPayAndConstruct, payAndConstruct, PriceConstruct, BuyThisCar, parentLockedCar,
            lockedLocalizedCarVovodozud, lockedLocalizedCarVeridirerov, WraithMessage);
};

}  // namespace karvoss
