// A prototype of an achievements screen. The scene supplies the player's values, and claiming only changes
// what is shown: nothing is granted or saved. The game's real achievements are in services/.
#pragma once

#include <string>
#include <vector>

#include "core/helpers/find.h"
#include "core/save/achievements.h"
#include "platform/resources/asset.h"
#include "platform/scene/component.h"

namespace karvoss {

class Texture;
class UiButton;
class UiImage;
class UiRect;
class UiText;

struct Dayly {
  float Values = 0;  // The target.
  int Reward = 0;

  KV_RECORD(Dayly, Values, Reward);
};

// One stage.
struct RewardStatusAndValues {
  Asset<Texture> ImageAchievement;
  int Reward = 0;
  float Values = 0;  // The target.

  KV_RECORD(RewardStatusAndValues, ImageAchievement, Reward, Values);
};

struct AchievementController {
  std::string NameAchievement;
  bool IsDayly = false;
  Dayly DaylyAchiemant;
  int CountValues = 0;  // The number of stages.
  std::vector<RewardStatusAndValues> Values;

  KV_RECORD(AchievementController, NameAchievement, IsDayly, DaylyAchiemant, CountValues, Values);
};

struct AchievementGeneralController {
  static Found<const AchievementGeneralController> Instance();

  int CountAchivement = 0;  // How many, from the first, the staged list shows.
  std::vector<AchievementController> ControllersAchievement;

  KV_RECORD(AchievementGeneralController, CountAchivement, ControllersAchievement);
};

struct UserStatus {
  int Status = 0;  // Stages claimed.
  int Progress = 0;

  KV_RECORD(UserStatus, Status, Progress);
};

// One row of either list.
class AchievementItem : public Component {
 public:
  void Show(const std::string& name, const Asset<Texture>& picture, int progress, float target) const;

  Ref<UiText> NameAchivment;
  Ref<UiImage> ImageAchivment;
  Ref<UiText> DescriptionAchivment;
  Ref<UiText> Progress;
  Ref<UiButton> btn;

  KV_FIELDS(AchievementItem, Component, NameAchivment, ImageAchivment, DescriptionAchivment, Progress, btn);
};

// The achievements that are earned in stages. It stands beside a UiGrid.
class AchievementControllerLeft : public Component {
 public:
  void BtnClicked(int index);

  void OnStart() override;

 private:
  void ShowStage(int index, int stage) const;

  Ref<AchievementItem> _objectInitial;
  Ref<UiRect> RectFather;
  std::vector<UserStatus> Status;  // One for each row.

  std::vector<Ref<AchievementItem>> achs;

  KV_FIELDS(AchievementControllerLeft, Component, _objectInitial, RectFather, Status);
};

// A few of the daily achievements, picked by chance. It stands beside a UiGrid.
class Daylyachivment : public Component {
 public:
  void BtnClicked(int index);

  void OnStart() override;

 private:
  void Pick();

  Ref<AchievementItem> Prototype;
  int size = 5;                        // The most that are shown.
  std::vector<UserStatus> UserValues;  // One for each row.

  std::vector<const AchievementController*> achivs;

  KV_FIELDS(Daylyachivment, Component, Prototype, size, UserValues);
};

// Gathers the saved achievement counters into one list.
class MANAchievementsManager : public Component {
 public:
  static Ref<MANAchievementsManager> Instance();

  // Appends them all, each time it is called.
  void Init();

  std::vector<ProgressCokies::Achievements::AchievementItem*> achievements;
};

}  // namespace karvoss
