/*
 * Plays a mission whose scene brings its own car, and follows it from the camera's opening move to
 * the scene change after the wreck. The fixture's constructor writes the garage scene and the
 * mission, so both are there before the level loads. The test then samples the running game at set
 * times on the game clock, so the order of its checks is part of the test.
 */
#include "audio/audio.h"
#include "core/app/man_game_manager.h"
#include "mission/mission_test.h"
#include "mission/unwired/cinematics_manager.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "vehicles/camera/camera_controller.h"

namespace karvoss {
namespace {

class CinematicTest : public MissionTest {
 protected:
  CinematicTest() {
    WriteContent("Garage/GarageScene.scene.json", R"({"children": []})");
    WriteMission("{}", "", R"({"template": "Levels/Frames/Base", "MANCinematicsManager": {},
      "children": [{"name": "Star", "template": "Cars/Player/Car01", "position": [40, 1.5, 0]},
                   {"tag": "Start", "position": [40, 1, 0]}, {"tag": "Finish", "position": [400, 0, 0]}]})");
  }
};

// The level's own car drives by itself while the camera eases onto it from behind, and the mission's start
// brings in the music; its wreck leads to the garage.
TEST_F(CinematicTest, TheScenesCarDrivesOffAndItsWreckLeadsToTheGarage) {
  Save::progressGame().TutorialPassed = true;
  Input::SetMultiTouch(false);  // As the hub's top bar leaves it.
  ASSERT_TRUE(MANLevelBuilder::LoadLevel(0, LevelType::normal, false));
  // The instance is tested before its car is read, because this condition also runs on frames when
  // no manager may exist yet.
  ASSERT_TRUE(RunUntil([] {
    return !MANGameManager::transiting && MANBaseManager::Instance() &&
           MANBaseManager::Instance()->playerControlls;
  }));
  const Ref<MANBaseManager> manager = MANBaseManager::Instance();
  ASSERT_TRUE(manager.As<MANCinematicsManager>());
  const Ref<CONPlayerControlls> star = manager->playerControlls;
  ASSERT_EQ(star->node->name, "Star");
  EXPECT_TRUE(star->autoAccelerating);
  EXPECT_TRUE(manager->IsUnderWay()) << "it has no intro to wait for";

  const Ref<CONCameraController> camera = FindFirst<CONCameraController>();
  const float start = Time::Now();
  // Seconds count from `start`, not from the call before, so calls must come in rising order; a
  // time already past returns the present offset.
  const auto shiftAt = [&](double seconds) {
    EXPECT_TRUE(RunUntil([&] { return Time::Now() - start >= seconds; }, 20));
    return camera->addDirection + 0.f;
  };
  EXPECT_NEAR(shiftAt(0), -15, 0.1);
  // Halfway in both: -7.5 is half of -15, and 5.5 is half of the 11 seconds that the last sample
  // falls just short of.
  EXPECT_NEAR(shiftAt(5.5), -7.5, 0.1);
  EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
  EXPECT_NEAR(Audio::musicVolume(), Save::progressGame().musicVolume, 0.01);
  // It was switched off before loading, so true here means that the level turned it on.
  EXPECT_TRUE(Input::MultiTouch());
  EXPECT_NEAR(shiftAt(10.95), 0, 0.1) << "then the usual framing takes over";
  EXPECT_GT(star->node->Position().x, 60) << "it drove off";

  Kill(star);
  const float wrecked = Time::Now();
  ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "GarageScene"; }, 10));
  // Accepts 1.4 to 2.6 seconds; the 10 above is only the limit of the wait.
  EXPECT_NEAR(Time::Now() - wrecked, 2, 0.6);
}

}  // namespace
}  // namespace karvoss
