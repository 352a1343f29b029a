/*
 * Drives changes of state, scene and mission through MANGameManager and checks the cover, clock,
 * fuel, back key and sound along the way. A change lasts many frames, during which
 * Game::transiting is set, so a test starts one, may look at it midway, and calls Finish to run
 * frames until the flag clears. The overlay is a single shared object that both covers the change
 * and shows the notice of a failed load. The fixture writes empty Menu and Level scenes; a name
 * without a file, such as Nowhere, makes a load fail.
 */
#include "core/core_test.h"

#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/app/preloader_gui.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "mission/level/level_builder.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using Game = MANGameManager;

// Counts how often it is closed. Close hands DestroyLast the same pair of object and method that
// OnEnable registered, which is how the manager can tell whose entry is to go.
struct Window : Component {
  void Close() {
    ++closings;
    MANInputBackManager::Instance()->DestroyLast({this, &Window::Close});
  }
  void OnEnable() override { MANInputBackManager::Instance()->RegisterAction({this, &Window::Close}); }

  int closings = 0;
};

class SceneChangesTest : public CoreTest {
 protected:
  SceneChangesTest() {
    for (const char* scene : {"Menu", "Level"})
      WriteContent(std::string(scene) + ".scene.json", R"({"children": []})");
    Settings::SetInt("karvossGDPR", 1);  // Or the consent question would hold the back key.
    GlobalGame::Init();
  }

  static PreloaderGUI& Overlay() { return *PreloaderGUI::Instance(); }
  static Ref<Window> OpenWindow() { return Node::Create("Window")->Add<Window>(); }
  // ASSERT_TRUE needs a function that returns void, so the wait stands apart from StartMission,
  // which returns a bool. A failure here leaves Finish only, and the calling test runs on.
  static void Finish() {
    ASSERT_TRUE(RunUntil([] { return !Game::transiting; }));
  }

  static bool StartMission(int id, LevelType type = LevelType::normal) {
    // LoadLevelScene is given only the scene's name, so the mission whose price is charged has to
    // be set before the call.
    MANLevelBuilder::taskId = id;
    MANLevelBuilder::TypeLevel = type;
    const bool started = Game::LoadLevelScene("Level", true, true);
    Finish();
    return started;
  }

  static void PressBack() {
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
    RunFrames(2);
  }
};

TEST_F(SceneChangesTest, StatesSetTheTimeScale) {
  Game::StateChange(Game::eStates::Game);
  Game::StateChange(Game::eStates::Pause);
  // The repeated Pause must not count as a change: if it did, Pause would become its own previous
  // state and ToPrevState would not return to Game.
  Game::StateChange(Game::eStates::Pause);
  EXPECT_EQ(Time::Scale(), 0);
  Game::ToPrevState();
  EXPECT_EQ(Game::CurrentState(), Game::eStates::Game);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneChangesTest, ATransitionActsBehindTheCoverInRealTimeAndAlone) {
  // With game time stopped, a fade that followed it would never end.
  Time::SetScale(0);
  std::vector<double> actedAt;
  const auto action = Callback<>::Unowned([&] {
    EXPECT_EQ(Overlay().group->alpha, 1);
    actedAt.push_back(Time::Real());
    // The failure must be reported and the cover must still lift, or a broken screen would leave
    // the player behind it.
    throw Failure("a broken screen");
  });
  Overlay().timeTint = 800;
  // Only the first of these three requests is taken. The action therefore runs once, and the
  // current scene stays None although Menu was asked for.
  Game::Transition(action);
  Game::Transition(action);
  Game::LoadScene(Game::eScenes::Menu);
  ExpectError("a broken screen");
  Finish();
  EXPECT_THAT(actedAt, testing::ElementsAre(testing::DoubleNear(0.8, 0.05)));
  // timeTint is in milliseconds: the action comes at 0.8 s and the fade out takes another 0.33 s,
  // about 1.13 s in all.
  EXPECT_NEAR(Time::Real(), 0.8 + 0.33, 0.1);
  EXPECT_FALSE(Overlay().Active());
  EXPECT_EQ(Game::CurrentScene(), Game::eScenes::None);
}

// At four frames a second each fade still takes its third of a second, give or take a frame; a long
// frame in which a fade begins does not swallow it.
TEST_F(SceneChangesTest, FadesFollowTheRealClockOnSlowFrames) {
  Game::Transition({});
  int frames = 0;
  // The limit of 40 frames, ten seconds, ends the loop if the change never does; the check allows
  // six frames.
  for (; Game::transiting && frames < 40; ++frames) RunFrames(1, 0.25);
  EXPECT_LE(frames * 0.25, 1.5);

  Overlay().Activate(true, false);
  // Counted whole, this frame would cover the fade six times over and the cover would jump to full
  // at once.
  RunFrames(1, 2.0);
  EXPECT_GT(Overlay().group->alpha, 0);
  EXPECT_LT(Overlay().group->alpha, 0.5);
  RunFrames(1, 0.25);
  EXPECT_EQ(Overlay().group->alpha, 1);
}

TEST_F(SceneChangesTest, AMissionIsPaidForOnceAndKeepsTheOverlayUp) {
  MANLevelBuilder::taskId = 1;
  EXPECT_TRUE(Game::LoadLevelScene("Level", true));
  // The second request comes while the first is under way. It also answers true but takes no fuel:
  // 15 - 3 leaves 12, not 9.
  EXPECT_TRUE(StartMission(1));
  EXPECT_EQ(Progress().countFuel, 12);
  EXPECT_EQ(Scenes::Active(), "Level");
  EXPECT_TRUE(Overlay().Active());
  EXPECT_EQ(Overlay().Advice->text, "particular");
  EXPECT_EQ(Overlay().imageAvatar->picture.Path(), "Portraits/Widow");
  // The cover outlasts the change and goes only when told to; 0.4 s is a little more than its fade
  // needs.
  Overlay().Activate(false, true);
  RunFor(0.4);
  EXPECT_FALSE(Overlay().Active());
}

TEST_F(SceneChangesTest, ThePriceOfAMissionIsFixedOrRefusedOrWaived) {
  // Mission 1 costs 3 and is refused with 2 in the tank; mission 6 costs 1 and leaves 1.
  Progress().countFuel = 2;
  EXPECT_FALSE(StartMission(1));
  EXPECT_TRUE(StartMission(6));
  EXPECT_EQ(Progress().countFuel, 1);
  Progress().InfinityFuel = true;
  EXPECT_TRUE(StartMission(6));
  EXPECT_EQ(Progress().countFuel, 1);
  // The refused start counts nothing and the paid one counts 1. The waived one counts 3, though it
  // takes no fuel.
  EXPECT_EQ(Save::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues, 1 + 3);
}

TEST_F(SceneChangesTest, AnEventMissionGetsAGeneralTipAndNoPortrait) {
  StartMission(1000, LevelType::bosscarIvent);
  EXPECT_FALSE(Overlay().imageAvatar->node->IsActive());
  EXPECT_TRUE(Overlay().Advice->node->IsActive() && !Overlay().Advice->text.empty());
}

// Neither a screen nor a mission that cannot be built leaves the player before an empty scene.
TEST_F(SceneChangesTest, AScreenThatCannotBeLoadedSaysSoAndGoesBackToTheOneLeft) {
  // Menu is loaded first so that there is a screen to go back to.
  Game::LoadScene(Game::eScenes::Menu, false);
  Finish();
  // Both by way of the empty scene, as the hub goes.
  const std::function<void()> starts[] = {
      [] { Game::LoadScene(Game::eScenes::AchievementScene, true, true); },
      [] { Game::LoadLevelScene("Nowhere", false, true); }};
  for (const auto& start : starts) {
    ExpectError("no scene");
    start();
    // The notice shows only while the cover is up, so it is read here, before Finish runs the
    // change to its end and hides it.
    ASSERT_TRUE(RunUntil([] { return Overlay().notLoaded->IsActive(); }));
    EXPECT_EQ(Overlay().notLoaded->Get<UiText>()->text, "This screen could not be loaded.");
    Finish();
    EXPECT_EQ(Scenes::Active(), "Menu");
    EXPECT_EQ(Game::CurrentScene(), Game::eScenes::Menu);
    EXPECT_FALSE(Overlay().Active());
    EXPECT_FALSE(Overlay().notLoaded->IsActive());
  }
}

// Its start paid or counted the fuel; the player, who never saw the mission, gets it back at once, and for
// good while the cover still says why.
TEST_F(SceneChangesTest, AMissionThatCannotBeLoadedGivesBackItsFuel) {
  // This file exists but breaks off inside its JSON, so its load fails while reading, where
  // Nowhere fails for want of a file.
  WriteContent("Broken.scene.json", R"({"children": [)");
  Game::LoadScene(Game::eScenes::Menu, false);
  Finish();
  const auto fuelUsed = [] {
    return std::array{Save::Daily().fuelUsed.count,
                      Save::gamesMission().GetMission(SCRDailyMission::eTypeTask::FuelUsed)->MyValues};
  };
  const auto fuelOnDisk = [] {
    const SettingsStore::Values disk = SettingsStore(Profile::File("settings.db")).All();
    const std::string& progress = disk.at("ProgressCokies+ProgressGame+_progress");
    const size_t at = progress.find("<CountFuel>") + std::string_view("<CountFuel>").size();
    // stoi stops at the first character that is no digit, so "<CountFuel>15</CountFuel>" read from
    // behind the opening tag gives 15.
    return std::stoi(progress.substr(at));
  };
  // The broken file is read once.
  for (const char* error : {"no scene", "no scene", "Broken"}) ExpectError(error);
  for (const bool endless : {false, true}) {
    Progress().InfinityFuel = endless;
    for (const std::string scene : {"Nowhere", "Broken"}) {
      const int fuel = Progress().countFuel;
      // Endless fuel leaves the tank as it was, so in those rounds only these counters can show
      // that the start was undone.
      const auto used = fuelUsed();
      MANLevelBuilder::taskId = 1;
      EXPECT_TRUE(Game::LoadLevelScene(scene, true, true));
      EXPECT_EQ(Progress().countFuel, endless ? fuel : fuel - 3);
      ASSERT_TRUE(RunUntil([] { return Overlay().notLoaded->IsActive(); }));
      EXPECT_EQ(Progress().countFuel, fuel) << scene;
      EXPECT_EQ(fuelUsed(), used) << scene;
      // The second lets the save reach the disk. Finish comes after the check, so the refund has
      // to be stored before the change is over.
      RunFor(1);
      EXPECT_EQ(fuelOnDisk(), fuel) << scene;
      Finish();
      EXPECT_EQ(Scenes::Active(), "Menu");
    }
  }
}

TEST_F(SceneChangesTest, TheBackKeyIsBlockedOnlyDuringAChangeAlsoAfterAnAbandonedOne) {
  const Ref<Window> old = OpenWindow();
  Game::Transition(Callback<>::Unowned([] { ADD_FAILURE() << "abandoned"; }));
  PressBack();
  EXPECT_EQ(old->closings, 0);
  // With false as its second argument LoadScene is not dropped during a change: it takes the place
  // of the running one, whose action must then never run.
  Game::LoadScene(Game::eScenes::Menu, false);
  Finish();
  EXPECT_EQ(Scenes::Active(), "Menu");
  EXPECT_FALSE(Overlay().Active());

  const Ref<Window> window = OpenWindow();
  PressBack();
  // A block left behind by the abandoned change would keep this count at 0.
  EXPECT_EQ(window->closings, 1);
}

TEST_F(SceneChangesTest, TheBackKeyClosesTheNewestWindowThatStillExists) {
  const Ref<Window> first = OpenWindow(), second = OpenWindow(), gone = OpenWindow();
  // This window goes without calling Close, so the next press has to pass over it and reach the
  // second.
  gone->node->DestroyNow();
  PressBack();
  EXPECT_THAT((std::array{first->closings, second->closings, gone->closings}), testing::ElementsAre(0, 1, 0));
  PressBack();
  // The press before this one closes the first window; this one finds none left and must not close
  // it again.
  PressBack();
  EXPECT_EQ(first->closings, 1);
}

TEST_F(SceneChangesTest, TheFocusResumesOnlyTheSoundThatItPaused) {
  // The round without a pause comes first, because the other leaves the sound paused.
  for (const bool pausedByTheGame : {false, true}) {
    if (pausedByTheGame) MusicManager::Pause();
    Application::SetFocus(false);
    EXPECT_TRUE(MusicManager::isPause);
    Application::SetFocus(true);
    EXPECT_EQ(MusicManager::isPause, pausedByTheGame);
  }
}

}  // namespace
}  // namespace karvoss
