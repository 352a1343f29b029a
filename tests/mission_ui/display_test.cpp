#include "mission_ui/display_test.h"

#include "core/app/global_game.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "mission/managers/base_manager.h"
#include "mission_ui/briefing/gui_briefing_game.h"
#include "mission_ui/dialogue/gui_dialogue_controller.h"
#include "mission_ui/indicators/car_bars.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/settings.h"
#include "platform/text/languages.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "vehicles/player/player_controlls.h"

namespace karvoss {

DisplayTest::DisplayTest() {
  Settings::SetInt("karvossGDPR", 1);  // Or the consent question would cover the display.
  GlobalGame::Instance();
  MANLocalizationManager::Instance();
  task_ = *ConfigLoader::TaskRelations()->Task(kMission);
  MANBaseManager::task = &task_;
  MANBaseManager::taskId = kMission;
  LoadDisplay();
}

void DisplayTest::LoadDisplay() {
  LoadScene("HUD");
  RunFrames(1);
  hud_ = LogicHUDController::Instance();
  view_ = hud_->HUD;
  hud_->SetValue += {this, [this](const std::string& message) { messages_.push_back(message); }};
  MANGameManager::StateChange(MANGameManager::eStates::Game);
}

void DisplayTest::Tap(Ref<Node> element) {
  ASSERT_TRUE(RunUntil([&] { return FindTapPoint(element).has_value(); })) << element->Path();
  const Vec2 pixel = *FindTapPoint(element);
  InputFeed::FingerDown(0, pixel);
  InputFeed::FingerUp(0, pixel);
  RunFrames(2);
}

void DisplayTest::PressBack() {
  InputFeed::KeyDown(Key::Escape);
  InputFeed::KeyUp(Key::Escape);
  RunFrames(2);
}

bool DisplayTest::Shows(std::string_view text) {
  return std::ranges::count(VisibleTexts(), text, &ShownText::text) > 0;
}

namespace {

size_t BackActions() { return MANInputBackManager::Instance()->Escapes().size(); }

Ref<CONPlayerControlls> CarWithHealth(float health) {
  const Ref<Node> node = Node::Create("Car");
  node->SetActive(false);
  const Ref<CONPlayerControlls> car = node->Add<CONPlayerControlls>();
  car->health = car->_currentHealth = health;
  return car;
}

TEST_F(DisplayTest, GasIsSentEveryFrameWhileHeldAndARocketOnce) {
  const auto hold = [&](const char* path, int frames) {
    const Vec2 pixel = FindTapPoint(hud_->node->FindChild(path)).value();
    InputFeed::FingerDown(0, pixel);
    RunFrames(frames);
    InputFeed::FingerUp(0, pixel);
    RunFrames(3);
  };
  hold("Display/Controls/ButtonsOne/Gas", 7);
  hold("Display/Controls/ButtonsOne/Rocket", 7);
  EXPECT_EQ(Sent("Gas"), 7);
  EXPECT_EQ(Sent("Rocket"), 1);
}

TEST_F(DisplayTest, BarsGrowWithHealthAndAMissingBoosterShowsNothing) {
  const Ref<UiRect> frame = UiRect::Of(view_->HpBarImage->node->Parent());
  const float laidOut = frame->Width();
  for (const auto [health, factor] : {std::pair{100.f, 0.44f}, {10225.f, 1.72f}, {50000.f, 3.f}}) {
    hud_->RegisterPlayerCar(CarWithHealth(health));
    EXPECT_NEAR(frame->Width(), laidOut * factor, 0.01f);
  }
  hud_->player = CarWithHealth(1000);
  hud_->player->_currentHealth = 500;
  RunFrames(1);
  EXPECT_NEAR(view_->HpBarImage->Fill(), 0.435f, 0.001f);
  EXPECT_EQ(view_->ListAnimation.at(0)->color.a, 0.5f);
  EXPECT_EQ(view_->BoosterHpProgress->Fill(), 0);
}

TEST_F(DisplayTest, TheOverlaysAreWrittenOnlyWhenTheHealthChanges) {
  hud_->player = CarWithHealth(1000);
  hud_->player->_currentHealth = 500;
  RunFrames(1);
  const Ref<UiImage> overlay = view_->ListAnimation.at(0);
  overlay->color.a = 0.9f;  // As a fade of its own would leave it.
  RunFrames(2);
  EXPECT_EQ(overlay->color.a, 0.9f);
  hud_->player->_currentHealth = 250;
  RunFrames(1);
  EXPECT_EQ(overlay->color.a, 0.75f);
}

TEST_F(DisplayTest, ADisplayWithoutEnemyAndAllyBarsBorrowsThePlayersFrame) {
  view_->HpEnemyBar = view_->SupportHpBar = nullptr;
  view_->BoosterHpProgress = view_->BoosterFuelProgress = view_->ProgressBar = nullptr;
  const Ref<Node> holder = Build(R"({"active": false, "CarBars": {}})", hud_->node);
  const Ref<CarBars> bars = holder->Get<CarBars>();
  bars->Fields().FindField("view")->Edit(static_cast<Object*>(&*bars), [&](void* stored) {
    *static_cast<Ref<VisibleHUDManager>*>(stored) = view_;
  });
  holder->SetActive(true);
  RunFrames(1);
  const Ref<CONPlayerControlls> enemy = CarWithHealth(1000), ally = CarWithHealth(1000);
  enemy->_currentHealth = ally->_currentHealth = 500;
  bars->RegisterEnemy(enemy);
  bars->RegisterSupport(ally, {});
  hud_->player = CarWithHealth(1000);
  hud_->SetProgressBar(0.5f);
  RunFrames(1);
  ASSERT_TRUE(view_->SupportHpBar);
  EXPECT_TRUE(view_->SupportHpBar->node->Parent()->IsActive());
  EXPECT_EQ(view_->SupportHpBar->Fill(), 0.5f);
  const auto frames = view_->ParentHpBar->Children();
  const bool enemyShown = std::ranges::any_of(frames, [](const Ref<Node>& frame) {
    const Ref<UiImage> fill = frame->ChildCount() > 0 ? frame->Child(0)->Get<UiImage>() : nullptr;
    return frame->IsActive() && fill && std::abs(fill->Fill() - 0.555f) < 0.001f;
  });
  EXPECT_TRUE(enemyShown);
}

TEST_F(DisplayTest, TheHitsOfTheFirstFramesOnOneCarShowAsOneNumber) {
  const Ref<Camera> camera = Build(R"({"Camera": {}})")->Get<Camera>();
  const Ref<Node> car = Build(R"({"position": [0, 0, 10]})"), other = Build(R"({"position": [2, 0, 10]})");
  const Ref<Node> pool = hud_->node->FindChild("Display/DamageNumbers");
  const auto shown = [&] {
    std::vector<std::string> figures;
    for (const Ref<Node>& number : pool->Children())
      if (number->IsActive()) figures.push_back(number->GetInChildren<UiText>()->text);
    return figures;
  };
  for (int step = 0; step < 6; ++step) {  // Damage that comes in every frame, as in a fire.
    hud_->SetDamageEnemy(car, camera, 100, eTypeDamage::Period);
    RunFrames(1);
  }
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_NEAR(std::stoi(shown().front()), 600, 5);
  hud_->SetDamageEnemy(car, camera, 100, eTypeDamage::Bullet);  // Another kind, and another colour.
  hud_->SetDamageEnemy(other, camera, 100, eTypeDamage::Period);
  EXPECT_EQ(shown().size(), 3u);
  RunFrames(1);
  const auto height = [&](int index) {
    return pool->Child(index)->FindChild("Figure")->Get<UiRect>()->AnchoredPosition().y;
  };
  EXPECT_GT(height(1), height(0)) << "the bullets' figure starts above the one that has just left the car";
  RunFor(0.3);
  hud_->SetDamageEnemy(car, camera, 100, eTypeDamage::Period);  // A later hit leaps by itself.
  EXPECT_EQ(shown().size(), 4u);
}

TEST_F(DisplayTest, SteadyFireOnOneCarGathersIntoTheFigureThatIsStillRising) {
  const Ref<Camera> camera = Build(R"({"Camera": {}})")->Get<Camera>();
  const Ref<Node> truck = Build(R"({"position": [0, 0, 10]})");
  const Ref<Node> pool = hud_->node->FindChild("Display/DamageNumbers");
  int64_t most = 0;
  for (int shot = 0; shot < 20; ++shot) {  // A gun's shots, 0.12 s apart.
    hud_->SetDamageEnemy(truck, camera, 40, eTypeDamage::Bullet);
    most = std::max<int64_t>(most, std::ranges::count_if(pool->Children(), &Node::IsActive));
    RunFor(0.12);
  }
  EXPECT_EQ(most, 2) << "one figure gathers while it rises, and the one before it fades above it";
}

TEST_F(DisplayTest, TheKillsStillNeededSurvivePauseAndAnotherLanguage) {
  task_.task = TaskType::KillEnemies;
  task_.needValue = 10;
  hud_->SetTaskInHUD();
  hud_->SetCountKilsEnemy(3);
  hud_->ClickHandlerPause();
  Languages::Load("es-ES");
  RunFor(0.5);
  EXPECT_TRUE(Shows("Enemigos por destruir: 7"));
  hud_->ClickHandlerResume();
  for (const int kills : {10, 11}) hud_->SetCountKilsEnemy(kills);
  RunFor(0.5);
  EXPECT_TRUE(Shows("Enemigos por destruir: 0"));
}

TEST_F(DisplayTest, TheTwoTimersShareTheirLastSecond) {
  hud_->SetStateTimer(true);
  hud_->SetTimer(125.7f);
  hud_->SetDeathMatch(65, true);
  EXPECT_TRUE(Shows("02:05"));
  EXPECT_FALSE(view_->DeathMatchTimer->node->IsActive());
  hud_->SetTimer(-1);
  EXPECT_FALSE(Shows("02:05"));
}

TEST_F(DisplayTest, PausingAgainLeavesNoBackActionBehindAndNeverLosesThePanel) {
  hud_->ClickHandlerPause();
  hud_->ClickHandlerPause();
  EXPECT_EQ(Sent("Pause"), 1);
  PressBack();
  EXPECT_EQ(BackActions(), 0u);
  EXPECT_EQ(Time::Scale(), 1);

  hud_->ClickHandlerPause();  // While the panel is still closing.
  RunFor(1);
  EXPECT_TRUE(Shows("Resume"));
}

TEST_F(DisplayTest, AnEventMissionWithoutARecordIsUnwonAtTheFirstBoxAndGetsNoTutorial) {
  MANBaseManager::taskId = 900;
  task_.task = TaskType::KillBoss;
  hud_->brifWindows->Init();
  hud_->SetTaskInHUD();
  hud_->ClickHandlerPause();
  EXPECT_TRUE(view_->PauseChest.at(0)->IsActive());
  EXPECT_TRUE(ProgressCokies::progressGame().takeTutorialBoosters);
  RunFor(0.5);
  EXPECT_TRUE(Shows("Wreck the boss"));
}

TEST_F(DisplayTest, AReviveThatABoosterEndsTakesItsBackActionAlong) {
  ProgressCokies::progressGame().usedRevives = 1;
  int decisions = 0;
  MANInputBackManager::Instance()->RegisterAction({hud_, &LogicHUDController::BackClickInput});
  hud_->OpenRevive({this, [&](bool) { ++decisions; }});
  hud_->OnHpBoosterInRevive();
  PressBack();
  RunFor(6);
  EXPECT_EQ(decisions, 0);
}

TEST_F(DisplayTest, ADialogueStepsOnceForEachChangeAndClosesOnceEvenWithSlowFramesAndStoppedTime) {
  const SCRDialogueBase pack{.stepsDialogue = {"kit.yes", "no such key"}};
  std::string heard;
  Time::SetScale(0);
  const Ref<GUIDialogueController> dialogue = view_->dialogue;
  dialogue->ShowDialogPack(&pack, {this, [&] { heard += "close "; }},
                           {this, [&](int step) { heard += fmt::format("{} ", step); }},
                           {this, [&] { heard += "gone"; }});
  EXPECT_FALSE(dialogue->InteractableNextButton());
  dialogue->isUpDialog = true;
  dialogue->SetTriggerAnimation("ShowUpDialog");
  for (const char* text : {"Yes", "no such key"}) {
    RunFrames(16, 0.25);
    EXPECT_TRUE(Shows(text) && dialogue->InteractableNextButton());
    dialogue->NextStep();
    dialogue->NextStep();
  }
  RunFrames(8, 0.25);
  EXPECT_EQ(heard, "1 close gone");
  EXPECT_EQ(BackActions(), 0u);
  EXPECT_THROW(dialogue->ShowDialogPack(nullptr), Failure);
}

TEST_F(DisplayTest, ADialogueShownWhileTheLastIsClosingStays) {
  const SCRDialogueBase pack{.stepsDialogue = {"kit.yes"}};
  hud_->SetDialogueWindow(&pack);
  RunFor(0.5);
  hud_->HideDialogue();
  hud_->SetDialogueWindow(&pack);
  RunFor(2);
  EXPECT_TRUE(Shows("Yes"));
}

}  // namespace
}  // namespace karvoss
