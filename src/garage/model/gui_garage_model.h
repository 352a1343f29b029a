#pragma once

#include "garage/carousel/car_load.h"
#include "garage/model/marker_upgrade.h"
#include "garage/model/time_info.h"
#include "garage/tutorial/gui_data_tutorial.h"
#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class CONSkinnerController;
class GarageTutorials;
class GUIGarageBlueprint;
class GUIGarageRotator;
class GUIGarageView;
class LightChangerAnim;
class ParticleSystem;
class RePlayAnimator;

// The garage's controller: it holds the rules, changes the save, and keeps GUIGarageView in line with the car
// on show. A `key` is that of a stat, and a `position` or `index` a place on the carousel.
class GUIGarageModel : public Component {
 public:
  // Set by other screens before they load the garage.
  static inline GUIDataTutorial::eTypeTurorial ShowTutorial = GUIDataTutorial::eTypeTurorial::none;
  static inline int LoadToCar = 0;            // The car to show on entry; 0 is the chosen one.
  static inline bool ShowBuyThisCar = false;  // Hints that the next car shown should be built.

  static inline int currentCar = 0;      // The index of the car on show.
  static inline int showCurrentCar = 0;  // Its position on the carousel.
  KV_RESETS(ShowTutorial, LoadToCar, ShowBuyThisCar, currentCar, showCurrentCar);

  static bool IsUpgradeTutorial() { return ShowTutorial == GUIDataTutorial::eTypeTurorial::upgradeCar; }

  const std::vector<CarLoad>& CarsLoad() const { return _loadCars; }
  // Without `showUpg` the stars are hidden.
  void ChangedCar(int index, bool showUpg);
  // Leaves for the hub, with the car on show if it can be driven.
  void GetBack();

  // --- Upgrades, in garage_upgrades.cpp
  // Opens the offer of the stat's next level.
  void UpgradeChange(std::string key);
  void Bought(int needB, int countB, int price, std::string key, std::string money);
  void ClosedBuy();
  // Skips the wait for premium money.
  void Boost(std::string key);
  // Installs a level whose timer has run out.
  void UpgradeSet(const std::string& key);

  void ClearProgress() const;

  // --- Getting a car, in garage_building.cpp
  // Starts the building, if all blueprints are there.
  void BluePrintCheck();
  void BoostBuildTime();
  // Premium money to skip so many seconds of building.
  static int PriceBuilding(float time);
  // For special cars, which are not built.
  void PayAndOpenCar();
  void SetCarBought();
  // The card of a car that is not owned stands where its upgrade timers would.
  static bool HasRoomForCard();
  static void MarkBlueprintsShown(int car);
  // Makes the last car with exactly two new blueprints the current one.
  void CheckSecondBlueprint() const;

  // --- Special cars, in garage_special_cars.cpp
  void BossCarSkip(int price);
  // The time-limited car is on show, and its offer is over.
  static bool Car4Buy();

  // --- The preview, in garage_preview.cpp
  void PreviewModeChange();
  void CarPreviewShowUpgrades(bool res);

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  // Its widgets also report being hidden when the scene ends.
  bool IsOpen() const { return node && IsRunning(); }
  void BuildCarousel();
  void Wire();
  void OnShopClosed();
  Routine StartMusic();
  Routine ChangeCarAnimator();
  void ShowStars(bool shown, bool isOtherCar) const;
  void PlayCarSounds() const;

  void UpdateProgressCar() const;
  void ShowLevels() const;
  void GetProgress() const;
  void SetMarkerUpgrade() const;
  void WatchWallet();

  void BuyStatsUpdate(const std::string& key);
  void StartTimer(const std::string& key);
  void UpgradeComplete(const std::string& key);
  void SetTimers();
  void CountDown(TimeInfo& timer);
  // Of the car on show; null when there is none.
  TimeInfo* FindTimer(std::string_view key);
  // Keeps the ticking in step with the timers.
  void TimersUpgrade() const;

  void SetBlueprints(bool showupg, bool payAndBuild);
  void ShowCard(int blueprints, bool show, bool showUpg, bool payAndBuild);
  void PresentNewBlueprints(bool showUpg, bool payAndBuild);
  Routine WaitStartObject(float speed);
  Routine CheckAnimation(bool showUpg, bool payAndBuild);
  void CompleteShowAddBlueprint() const;
  void Build();
  Routine SetBuildTime();

  void CheckCooldown() const;
  void CheckEventLockedCar() const;

  Ref<CONSkinnerController> Skinner() const;
  // The parts of the car's levels, and of those that are chosen or under way.
  void SetCurrentSkinner(int position) const;
  void CheckUpgradeCar();

  Ref<GUIGarageView> view;
  Ref<GUIGarageRotator> rotator;
  Ref<GUIGarageBlueprint> rewardBlueprint;
  Ref<LightChangerAnim> lampAnim;
  Ref<GarageTutorials> tutorials;
  // Takes the flags "ChangeCar" and "PreviewMode", the number "Speed" and the trigger
  // "is_carBlueprint_reward", which leads to a state with a RePlayAnimator.
  Ref<Animator> mainCanvasAnimator;
  Ref<ParticleSystem> particleUpd;  // For a new car or a new star.
  MarkerUpgrade MarkerDamage, MarkerArmor, MarkerSpeed, MarkerFuel;

  std::vector<CarLoad> _loadCars;
  std::vector<TimeInfo> Timers;  // Of all cars.
  std::string _choosenUp;        // The stat whose offer is open.
  bool _previewMode = false;
  std::array<int, 6> lastWallet_{};  // What the markers were last worked out for.
  Ref<RePlayAnimator> replay_;
  RoutineHandle setBuildTime;
  RoutineHandle _showReward;

  KV_FIELDS(GUIGarageModel, Component, view, rotator, rewardBlueprint, lampAnim, tutorials,
            mainCanvasAnimator, particleUpd, MarkerDamage, MarkerArmor, MarkerSpeed, MarkerFuel,
            ClearProgress, CheckSecondBlueprint);
};

}  // namespace karvoss
