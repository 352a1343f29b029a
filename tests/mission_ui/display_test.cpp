/*
 * Loads the HUD scene, points the mission statics at the fixture's own copy of a task, and drives
 * the display by finger and key input or by direct calls on its controller. The outcome is judged
 * by the texts on screen, by bar fills and node states, and by the messages the controller raises,
 * which the fixture collects and counts. The task has to be in place before the display loads, and
 * the constructor keeps that order. Cars are bare inactive nodes that carry health figures, so the
 * display has numbers to read without a vehicle running.
 */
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
#include "mission_ui/indicators/gui_damage_number.h"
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
  // The copy is taken by value and the static pointer below leads to it, so a test that edits
  // task_ changes what the display reads, and the configuration stays as it was.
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
  // The handler belongs to the controller just loaded, so a reload has to subscribe again. The
  // collected messages are not cleared, and Sent() therefore counts across reloads within one
  // test.
  hud_->SetValue += {this, [this](const std::string& message) { messages_.push_back(message); }};
  MANGameManager::StateChange(MANGameManager::eStates::Game);
}

void DisplayTest::Tap(Ref<Node> element) {
  // An element may still be hidden or moving, so frames run until it can be tapped. A failed
  // ASSERT leaves this helper but not the calling test, which goes on.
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
  // Compares whole texts, so a caption that merely contains the wanted words does not count.
  return std::ranges::count(VisibleTexts(), text, &ShownText::text) > 0;
}

namespace {

size_t BackActions() { return MANInputBackManager::Instance()->Escapes().size(); }

Ref<CONPlayerControlls> CarWithHealth(float health) {
  const Ref<Node> node = Node::Create("Car");
  // The node is switched off before the component is added, so the component joins an inactive
  // node. Current and full health start equal, and tests lower the current one to get a fraction.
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
    // The frames after the release would expose a Gas message sent too long, since the count must
    // be exactly the 7 frames held. They also end one press before the next begins.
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
  // The factors apply to the width as first laid out. If each car scaled the width left by the one
  // before, the second would give 0.44 * 1.72, about 0.76, instead of 1.72.
  for (const auto [health, factor] : {std::pair{100.f, 0.44f}, {10225.f, 1.72f}, {50000.f, 3.f}}) {
    hud_->RegisterPlayerCar(CarWithHealth(health));
    EXPECT_NEAR(frame->Width(), laidOut * factor, 0.01f);
  }
  hud_->player = CarWithHealth(1000);
  hud_->player->_currentHealth = 500;
  RunFrames(1);
  // Half health fills this bar to 0.435 and not to 0.5, so its fill is not the plain fraction. The
  // overlay's alpha is the missing share of health, 1 - 500 / 1000.
  EXPECT_NEAR(view_->HpBarImage->Fill(), 0.435f, 0.001f);
  EXPECT_EQ(view_->ListAnimation.at(0)->color.a, 0.5f);
  const Ref<Node> booster = view_->BoosterHpProgress->node->Parent();
  EXPECT_FALSE(booster->IsActive()) << "no booster, no frame";
  hud_->player->boosterHp = hud_->player->startHpBoost = 100;
  RunFrames(1);
  EXPECT_TRUE(booster->IsActive());
  EXPECT_EQ(view_->BoosterHpProgress->Fill(), 1);
  hud_->player->boosterHp = 0;
  RunFrames(1);
  EXPECT_FALSE(booster->IsActive()) << "a spent booster leaves no empty frame behind";
}

TEST_F(DisplayTest, TheOverlaysAreWrittenOnlyWhenTheHealthChanges) {
  hud_->player = CarWithHealth(1000);
  hud_->player->_currentHealth = 500;
  RunFrames(1);
  const Ref<UiImage> overlay = view_->ListAnimation.at(0);
  overlay->color.a = 0.9f;  // As a fade of its own would leave it.
  // Health stays the same for these two frames, so a display that wrote the overlay every frame
  // would replace 0.9 with 0.5. The next change to 250 does write it, as 1 - 0.25 = 0.75.
  RunFrames(2);
  EXPECT_EQ(overlay->color.a, 0.9f);
  hud_->player->_currentHealth = 250;
  RunFrames(1);
  EXPECT_EQ(overlay->color.a, 0.75f);
}

TEST_F(DisplayTest, ThePlayersBarsAreDrawnAboveEveryOtherCarsEvenThoseMadeLater) {
  const auto playerOnTop = [&] {
    // Later siblings are drawn over earlier ones, so the top place is the last index. The cast
    // keeps the comparison between signed numbers.
    return view_->StatPlayer->SiblingIndex() == static_cast<int>(view_->ParentHpBar->ChildCount()) - 1;
  };
  EXPECT_TRUE(playerOnTop()) << "with the bars made at the start";
  // More enemies than the level was known to hold get bars made as they come.
  for (int enemy = 0; enemy < 3; ++enemy) hud_->RegisterProgress(CarWithHealth(1000));
  EXPECT_TRUE(playerOnTop());
}

TEST_F(DisplayTest, ADisplayWithoutEnemyAndAllyBarsBorrowsThePlayersFrame) {
  // Takes away the bars that a poorer layout would lack. The calls below must cope with the null
  // references, including SetProgressBar() without a progress bar.
  view_->HpEnemyBar = view_->SupportHpBar = nullptr;
  view_->BoosterHpProgress = view_->BoosterFuelProgress = view_->ProgressBar = nullptr;
  // The holder is built inactive so that the view is already set when CarBars first becomes
  // active.
  const Ref<Node> holder = Build(R"({"active": false, "CarBars": {}})", hud_->node);
  const Ref<CarBars> bars = holder->Get<CarBars>();
  // The field is reached through reflection, which hands over untyped storage. The cast inside
  // must match the field's declared type exactly.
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
  // This reference was set to null above, so a value here shows that a bar was made for the ally.
  ASSERT_TRUE(view_->SupportHpBar);
  EXPECT_TRUE(view_->SupportHpBar->node->Parent()->IsActive());
  EXPECT_EQ(view_->SupportHpBar->Fill(), 0.5f);
  const auto frames = view_->ParentHpBar->Children();
  const bool enemyShown = std::ranges::any_of(frames, [](const Ref<Node>& frame) {
    const Ref<UiImage> fill = frame->ChildCount() > 0 ? frame->Child(0)->Get<UiImage>() : nullptr;
    // Enemy and ally both have half health, but the enemy's bar shows it as 0.555 and the ally's
    // as 0.5, so the fill tells whose frame this is. Frames without children or without an image
    // are passed over.
    return frame->IsActive() && fill && std::abs(fill->Fill() - 0.555f) < 0.001f;
  });
  EXPECT_TRUE(enemyShown);
  EXPECT_EQ(view_->StatPlayer->SiblingIndex(), static_cast<int>(frames.size()) - 1) << "the player's on top";
}

std::vector<Ref<Node>> ShownNumbers(Ref<LogicHUDController> hud) {
  std::vector<Ref<Node>> shown;
  // Figures that have finished stay as inactive children, so counting children alone would give
  // the size of the pool.
  for (const Ref<Node>& number : hud->node->FindChild("Display/DamageNumbers")->Children())
    if (number->IsActive()) shown.push_back(number);
  return shown;
}

int64_t Figure(const Ref<Node>& number) { return std::stoll(number->GetInChildren<UiText>()->text); }

Vec2 Leap(const Ref<Node>& number) { return number->FindChild("Figure")->Get<UiRect>()->AnchoredPosition(); }

TEST_F(DisplayTest, EveryHitLeapsAsAFigureOfItsOwnUntilThePoolRunsOut) {
  const Ref<Camera> camera = Build(R"({"Camera": {}})")->Get<Camera>();
  const Ref<Node> truck = Build(R"({"position": [0, 0, 10]})");
  std::set<int64_t> figures;
  std::set<int> sideways;
  for (int burst = 0; burst < 20; ++burst) {
    // Thirteen hits arrive without a frame between them, one more than the 12 figures available,
    // and the last must be dropped quietly.
    for (int hit = 0; hit < 13; ++hit) hud_->SetDamageEnemy(truck, camera, 100, eTypeDamage::Bullet);
    const std::vector<Ref<Node>> numbers = ShownNumbers(hud_);
    ASSERT_EQ(numbers.size(), 12u) << "a figure for each hit, and none once the pool is out";
    for (const Ref<Node>& number : numbers) figures.insert(Figure(number));
    // At the end of its leap a figure stands at its full drift across; at the top it stood at its full rise.
    std::vector<Vec2> furthest(numbers.size());
    // Runs until the figures have all gone, which also gives the next burst a full pool. A
    // finished figure is skipped so that its last recorded reach stands.
    while (!ShownNumbers(hud_).empty()) {
      RunFrames(1);
      for (size_t index = 0; index < numbers.size(); ++index) {
        if (!numbers[index]->IsActive()) continue;
        furthest[index] = {Leap(numbers[index]).x, std::max(furthest[index].y, Leap(numbers[index]).y)};
      }
    }
    for (const Vec2 reach : furthest) {
      EXPECT_GE(reach.x, -80);
      EXPECT_LT(reach.x, 80);
      // The leap is seen only at whole frames, which can miss its exact top, so the lower bound is
      // slightly under 35.
      EXPECT_GE(reach.y, 34.9f);
      EXPECT_LT(reach.y, 60);
      // The cast drops the fraction, so the later count is of different whole units of drift among
      // 240 figures.
      sideways.insert(static_cast<int>(reach.x));
    }
  }
  // A hit of 100 shows as 95 to 104, a spread of -5 to +4 around the damage. Both ends are
  // expected to turn up among the 240 figures.
  EXPECT_EQ(*figures.begin(), 95);
  EXPECT_EQ(*figures.rbegin(), 104);
  EXPECT_GT(sideways.size(), 60u) << "each figure drifts its own way";
}

TEST_F(DisplayTest, AFigureKeepsToItsBoundsTakesTheColourOfItsKindAndGoesWithItsCar) {
  const Ref<Camera> camera = Build(R"({"Camera": {}})")->Get<Camera>();
  const Ref<Node> car = Build(R"({"position": [0, 0, 10]})");
  std::set<int64_t> small;
  for (int burst = 0; burst < 5; ++burst) {
    hud_->SetDamageEnemy(car, camera, 2000000, eTypeDamage::Rocket);
    // The fraction is dropped before the spread: 3 - 5 to 3 + 4 gives -2 to 7, and what is below 1
    // is raised to 1. Rounding 3.9 to 4 would let an 8 appear. These 11 hits and the rocket use up
    // the pool of 12.
    for (int hit = 0; hit < 11; ++hit) hud_->SetDamageEnemy(car, camera, 3.9f, eTypeDamage::Bullet);
    const std::vector<Ref<Node>> numbers = ShownNumbers(hud_);
    ASSERT_EQ(numbers.size(), 12u);
    EXPECT_EQ(Figure(numbers[0]), 999999);
    for (size_t index = 1; index < numbers.size(); ++index) small.insert(Figure(numbers[index]));
    // Waits a little longer than one animation, so that the next burst finds the whole pool free
    // again.
    RunFor(GUIDamageNumber::ANIMTIME + 0.1f);
  }
  EXPECT_EQ(small, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7})) << "what falls below 2 shows as 1";

  // Bullet comes first and last, which shows that a figure reused or made after other kinds still
  // gets the bullet colour.
  for (const eTypeDamage kind : {eTypeDamage::Bullet, eTypeDamage::Rocket, eTypeDamage::Explosion,
                                 eTypeDamage::Ram, eTypeDamage::Period, eTypeDamage::Bullet})
    hud_->SetDamageEnemy(car, camera, 50, kind);
  const std::vector<Ref<Node>> numbers = ShownNumbers(hud_);
  ASSERT_EQ(numbers.size(), 6u);
  const auto colour = [&](size_t index) { return numbers[index]->GetInChildren<UiText>()->color; };
  EXPECT_NE(colour(0), colour(1));
  EXPECT_EQ(colour(5), colour(0)) << "bullets";
  for (size_t index = 2; index < 5; ++index) EXPECT_EQ(colour(index), colour(1)) << "every other kind";
  car->Destroy();
  RunFrames(2);
  EXPECT_TRUE(ShownNumbers(hud_).empty()) << "a figure whose car is gone leaves with it";
}

TEST_F(DisplayTest, TheKillsStillNeededSurvivePauseAndAnotherLanguage) {
  task_.task = TaskType::KillEnemies;
  task_.needValue = 10;
  hud_->SetTaskInHUD();
  hud_->SetCountKilsEnemy(3);
  hud_->ClickHandlerPause();
  // The language changes while the game is paused, so the text must be written again from the
  // remembered count: 10 - 3 = 7.
  Languages::Load("es-ES");
  RunFor(0.5);
  EXPECT_TRUE(Shows("Enemigos por destruir: 7"));
  hud_->ClickHandlerResume();
  // The kill beyond the target must leave the text at 0 instead of -1.
  for (const int kills : {10, 11}) hud_->SetCountKilsEnemy(kills);
  RunFor(0.5);
  EXPECT_TRUE(Shows("Enemigos por destruir: 0"));
}

TEST_F(DisplayTest, TheTwoTimersShareTheirLastSecond) {
  hud_->SetStateTimer(true);
  hud_->SetTimer(125.7f);
  // The first timer is already running, so the second one must stay hidden. The 125.7 seconds show
  // as 02:05, with the fraction dropped and not rounded up.
  hud_->SetDeathMatch(65, true);
  EXPECT_TRUE(Shows("02:05"));
  EXPECT_FALSE(view_->DeathMatchTimer->node->IsActive());
  hud_->SetTimer(-1);
  EXPECT_FALSE(Shows("02:05"));
}

TEST_F(DisplayTest, PausingAgainLeavesNoBackActionBehindAndNeverLosesThePanel) {
  hud_->ClickHandlerPause();
  // A second pause must neither send another message nor stack another back action, since the
  // single press of Back below has to empty the list and restore the time scale.
  hud_->ClickHandlerPause();
  EXPECT_EQ(Sent("Pause"), 1);
  PressBack();
  EXPECT_EQ(BackActions(), 0u);
  EXPECT_EQ(Time::Scale(), 1);

  hud_->ClickHandlerPause();  // While the panel is still closing.
  // One second is given for the interrupted closing to end. If it still hid the panel when it
  // finished, the text would be gone.
  RunFor(1);
  EXPECT_TRUE(Shows("Resume"));
}

TEST_F(DisplayTest, AnEventMissionWithoutARecordIsUnwonAtTheFirstBoxAndGetsNoTutorial) {
  // The id is changed before Init() and SetTaskInHUD(), so both see a mission for which there is
  // no saved record.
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
  // An action of the display's own lies below the one of the revive question. After the booster
  // ends the revive, Back has to find this one and not the question's.
  MANInputBackManager::Instance()->RegisterAction({hud_, &LogicHUDController::BackClickInput});
  hud_->OpenRevive({this, [&](bool) { ++decisions; }});
  hud_->OnHpBoosterInRevive();
  PressBack();
  // Neither the press of Back nor the six seconds of waiting may reach the callback, because the
  // booster has already settled the matter.
  RunFor(6);
  EXPECT_EQ(decisions, 0);
}

TEST_F(DisplayTest, ADialogueStepsOnceForEachChangeAndClosesOnceEvenWithSlowFramesAndStoppedTime) {
  const SCRDialogueBase pack{.stepsDialogue = {"kit.yes", "no such key"}};
  std::string heard;
  // With game time stopped, the window can get through its animations only on unscaled time.
  Time::SetScale(0);
  const Ref<GUIDialogueController> dialogue = view_->dialogue;
  dialogue->ShowDialogPack(&pack, {this, [&] { heard += "close "; }},
                           {this, [&](int step) { heard += fmt::format("{} ", step); }},
                           {this, [&] { heard += "gone"; }});
  EXPECT_FALSE(dialogue->InteractableNextButton());
  dialogue->isUpDialog = true;
  dialogue->SetTriggerAnimation("ShowUpDialog");
  for (const char* text : {"Yes", "no such key"}) {
    // Sixteen frames of a quarter second are 4 seconds in coarse steps, so an animation may be
    // passed over within a frame or two and still has to end properly.
    RunFrames(16, 0.25);
    EXPECT_TRUE(Shows(text) && dialogue->InteractableNextButton());
    dialogue->NextStep();
    // The second call comes while the first change is under way and must be ignored. Otherwise the
    // dialogue would skip the last text, and the list would not read one step, one close and one
    // gone.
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
  // Shown again in the same frame as the hide, so the closing has barely begun. Two seconds later
  // its end must not have taken the new dialogue away.
  hud_->SetDialogueWindow(&pack);
  RunFor(2);
  EXPECT_TRUE(Shows("Yes"));
}

}  // namespace
}  // namespace karvoss
