/*
 * Builds two achievement lists from the shared config by copying a prototype row, and handles the
 * claims made by tapping a row. Rows, player values and achievements are matched by position, so
 * their order must not change after OnStart. In the staged list a claim moves the row on to its
 * next target, while in the daily list it sets a flag. MANAchievementsManager stands apart and
 * works on the saved counters.
 */
#include "events/unwired/achievement_lists.h"

#include "core/config/config_loader.h"
#include "platform/maths/random.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/layout/layouts.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr const char* kAllWon = "Your Win";

const AchievementController& AchievementAt(int index) {
  return AchievementGeneralController::Instance()->ControllersAchievement.at(index);
}

Ref<AchievementItem> AddRow(Ref<AchievementItem> prototype, Ref<Node> list, Callback<> onClick) {
  const Ref<AchievementItem> row = Instantiate(prototype, list);
  row->node->SetLocalScale(Vec3{1});
  // The copy is switched on explicitly, so the prototype itself can stay hidden.
  row->node->SetActive(true);
  row->btn->onClick += std::move(onClick);
  return row;
}

// Gives the cells the row's height, and returns the height of so many rows.
float FitGrid(UiGrid& grid, Ref<AchievementItem> row, int count) {
  grid.cellSize.y = UiRect::Of(row->node)->Height();
  // A cell of 100 with a spacing of 10 gives 550 for five rows: one gap is counted for each row,
  // the last included.
  return (grid.cellSize.y + grid.spacing.y) * static_cast<float>(count);
}

}  // namespace

KV_CONFIG(AchievementGeneralController);
KV_REGISTER(AchievementItem, AchievementControllerLeft, Daylyachivment);

Found<const AchievementGeneralController> AchievementGeneralController::Instance() {
  return ConfigLoader::Load<AchievementGeneralController>("CNFAchievement");
}

// DescriptionAchivment is left alone: the staged list writes it after this call, and the daily
// list keeps the prototype's text.
void AchievementItem::Show(const std::string& name, const Asset<Texture>& picture, int progress,
                           float target) const {
  NameAchivment->text = name;
  ImageAchivment->picture = picture;
  Progress->text = fmt::format("Progress {}/{}", progress, FormatReal(target));
}

// The config list and Status must both hold at least CountAchivement entries, or the checked
// access fails.
void AchievementControllerLeft::OnStart() {
  const int count = AchievementGeneralController::Instance()->CountAchivement;
  for (int i = 0; i < count; ++i) {
    // The index is captured by value, so each row reports its own position, which is also its
    // place in achs and Status.
    achs.push_back(AddRow(_objectInitial, node, {this, [this, i] { BtnClicked(i); }}));
    const int lastStage = AchievementAt(i).CountValues - 1;
    // After the last claim Status equals CountValues, one past the last stage: with three stages,
    // 3 is brought back to 2.
    const int stage = std::min(Status.at(i).Status, lastStage);
    ShowStage(i, stage);
    if (stage == lastStage) achs[i]->DescriptionAchivment->text = kAllWon;
  }
  // Without rows there is no front row to measure.
  if (achs.empty()) return;
  const float height = FitGrid(*node->Get<UiGrid>(), achs.front(), count);
  UiRect::Of(node)->SetHeight(height);
  RectFather->SetHeight(height);
}

void AchievementControllerLeft::ShowStage(int index, int stage) const {
  // Status is read unchecked in this method; both callers have already passed the same index
  // through at.
  const RewardStatusAndValues& shown = AchievementAt(index).Values.at(stage);
  achs[index]->Show(AchievementAt(index).NameAchievement, shown.ImageAchievement, Status[index].Progress,
                    shown.Values);
  achs[index]->DescriptionAchivment->text = fmt::format("REWARD {}", shown.Reward);
}

void AchievementControllerLeft::BtnClicked(int index) {
  const AchievementController& achievement = AchievementAt(index);
  UserStatus& user = Status.at(index);
  // Looks for a stage, from the current one on, whose target is reached. With targets 10, 50 and
  // 100, Status 1 and Progress 60, it stops at once on stage 1, and the row moves on to stage 2.
  // With Progress 40 it runs off the end and nothing is claimed.
  int stage = std::max(user.Status, 0);
  while (stage < achievement.CountValues &&
         achievement.Values.at(stage).Values > static_cast<float>(user.Progress))
    ++stage;
  if (stage >= achievement.CountValues) return Log::Info("ненабив потрібні значення");

  ++user.Status;
  if (stage + 1 == achievement.CountValues) {
    achs.at(index)->DescriptionAchivment->text = kAllWon;
    Log::Info("your best gamer is game. BRAVOOOOOOOOOOOOOOOOOOOOOOO");
  } else {
    ShowStage(index, stage + 1);
    Log::Info("я пройшов ачівку, виграв {}grn.", achievement.Values[stage].Reward);
  }
}

// The last one listed always stays.
void Daylyachivment::Pick() {
  achivs = FindAllBy(AchievementGeneralController::Instance()->ControllersAchievement,
                     &AchievementController::IsDayly, true);
  // The lower bound of zero matters: with a negative size the loop would go on to erase from an
  // empty list.
  while (std::ssize(achivs) > std::max(size, 0)) {
    achivs.erase(achivs.begin() + Random::Range(0, static_cast<int>(achivs.size()) - 1));
  }
}

void Daylyachivment::OnStart() {
  Pick();
  const int count = static_cast<int>(achivs.size());
  const Ref<UiGrid> grid = node->Get<UiGrid>();
  for (int i = 0; i < count; ++i) {
    const AchievementController& daily = *achivs[i];
    const Ref<AchievementItem> row = AddRow(Prototype, node, {this, [this, i] { BtnClicked(i); }});
    // The picture comes from the first stage but the target from DaylyAchiemant, so a daily
    // achievement needs at least one entry in Values too.
    row->Show(daily.NameAchievement, daily.Values.at(0).ImageAchievement, UserValues.at(i).Progress,
              daily.DaylyAchiemant.Values);
    if (!grid) return Log::Info("vertical null");
    // One measured row is enough to size the whole list, because FitGrid multiplies by the count.
    if (i == 0) UiRect::Of(node)->SetSize({UiRect::Of(row->node)->Width(), FitGrid(*grid, row, count)});
  }
}

void Daylyachivment::BtnClicked(int index) {
  const Dayly& goal = achivs.at(index)->DaylyAchiemant;
  UserStatus& user = UserValues.at(index);
  // Reaching the target exactly is enough, and a non-zero Status blocks a second claim.
  if (goal.Values > static_cast<float>(user.Progress) || user.Status != 0) return;
  user.Status = 1;
  Log::Info("your win {} $", goal.Reward);
}

Ref<MANAchievementsManager> MANAchievementsManager::Instance() {
  return PersistentInstance<MANAchievementsManager>("__AchievementsManager");
}

void MANAchievementsManager::Init() {
  ProgressCokies::Achievements& saved = ProgressCokies::achivs();
  // These are pointers into the saved record, so a change made through the list changes that
  // record.
  achievements.insert(achievements.end(),
                      {&saved.Mech1, &saved.Mech2, &saved.Mech3, &saved.RoadRoller, &saved.Rocket1,
                       &saved.Rocket2, &saved.Champion, &saved.Magnat, &saved.Defend1, &saved.Defend2,
                       &saved.Defend3, &saved.Boss1, &saved.Boss2, &saved.Boss3, &saved.Boss4, &saved.Boss5});
}

}  // namespace karvoss
