/*
 * Builds the car sample with a key driver, an automatic driver, its buttons and its frame rate
 * text, but with a recorder in place of a real car. After the first frame the sample holds two
 * cars, the first driven by pc and the second by ai. The tests call the sample's methods, or
 * change input, tilt and time and run frames, and then read who drives what and which commands
 * arrived. The tests of scales and of the teleport build further nodes of their own.
 */
#include "devtools/car_samples/car_samples.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/ui_text.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Norvane::Car2D::Interfaces::ICarControlls;

// Writes down what a driver asks of it.
class FakeCar : public Component, public ICarControlls {
 public:
  // The lists grow by one entry for each command and the car never empties them, so a test clears
  // a list before the frames it wants to judge.
  std::vector<float> turns;
  std::vector<float> throttle;
  std::vector<float> nitro;

  Ref<Node> Transform() override { return node; }
  void SetTransform(Ref<Node> /*transform*/) override {}
  void Accelerate(float direction) override { throttle.push_back(direction); }
  void Rotate(float direction) override { turns.push_back(direction); }
  void Turbo(bool /*use*/) override {}
  void Nitro(float dir) override { nitro.push_back(dir); }
  void Jump(bool /*use*/) override {}
  void Fire(Ref<Node> /*item*/) override {}

  KV_FIELDS(FakeCar, Component);
};
// Lets the JSON of the template and of the teleport test create the component by its name.
KV_REGISTER(FakeCar);

class CarSamplesTest : public SceneTest {
 protected:
  CarSamplesTest() {
    // Has to be written before the scene is built, because GUIExample names this template as its
    // CarPrefab with "@Fake".
    WriteContent("Fake.template.json", R"({"FakeCar": {}})");
    // The one button entry is repeated for four names, and GUIExample then refers to the resulting
    // nodes by these names.
    sample = Build(R"json({"children": [
      {"name": "Keys", "CarController": {}}, {"name": "Auto", "AIController": {}}, {"name": "Spawn"},
      {"name": "$(item)", "UiRect": {}, "UiButton": {}, "repeat": ["Add", "Remove", "All", "Swap"]},
      {"name": "FPS", "UiRect": {}, "UiText": {}},
      {"name": "Sample", "GUIExample": {"pc": "Keys", "ai": "Auto", "CarPrefab": "@Fake", "SpawnPoint": "Spawn",
        "AddCarBtn": "Add", "RemoveCarBtn": "Remove", "RemoveAllCarsBtn": "All", "EnableAIBtn": "Swap",
        "FPSCounter": "FPS"}}]})json")
                 ->FindChild("Sample")
                 ->Get<GUIExample>();
    RunFrames(1);
  }

  // at() throws for a car that is no longer in the list instead of reading past its end.
  Ref<ICarControlls> Controls(int car) const { return sample->cars.at(car)->Get<ICarControlls>(); }

  Ref<GUIExample> sample;
};

TEST_F(CarSamplesTest, SwappingTwiceGivesThePlayerItsCarBack) {
  ASSERT_EQ(sample->cars.size(), 2u);
  EXPECT_EQ(sample->pc->controll, Controls(0));
  sample->SwitchControllers();
  EXPECT_EQ(std::pair(sample->pc->controll, sample->ai->controll), std::pair(Controls(1), Controls(0)));
  sample->SwitchControllers();
  EXPECT_EQ(std::pair(sample->pc->controll, sample->ai->controll), std::pair(Controls(0), Controls(1)));
}

TEST_F(CarSamplesTest, RemovingLeavesTheDriversOnTheirOldCars) {
  // Kept from before the removals, because the list cannot lead to this car once it is empty.
  const Ref<ICarControlls> first = Controls(0);
  sample->RemoveCar();
  EXPECT_EQ(sample->cars.size(), 1u);
  EXPECT_EQ(sample->pc->controll, first);
  sample->SwitchControllers();  // With one car it changes nothing.
  EXPECT_EQ(sample->pc->controll, first);
  sample->RemoveAll();
  // From here on the list is empty, and both ways of removing have to cope with that.
  sample->RemoveCar();
  sample->RemoveAll();
  EXPECT_TRUE(sample->cars.empty());
  // Gives the drivers two frames after their cars were removed, to show that they can still
  // update.
  RunFrames(2);
}

TEST_F(CarSamplesTest, TheAutomaticDriverTurnsBackWhatTipsAndHoldsWhilePaused) {
  const Ref<FakeCar> car = sample->cars.at(1)->Get<FakeCar>();
  // The turn goes against the tilt: 40 gives -1 and -40 gives 1, while 30 and -20 are small enough
  // to be left alone. Even then a turn of 0 is sent, since one entry is expected for each frame.
  const std::pair<float, float> cases[] = {
      {40, -1}, {30, 0}, {-20, 0}, {-40, 1}};  // Degrees of tilt, the turn.
  for (const auto& [tilt, turn] : cases) {
    car->node->SetEuler({0, 0, tilt});
    car->turns.clear();
    RunFrames(1);
    EXPECT_EQ(car->turns, std::vector{turn}) << tilt;
  }
  car->throttle.clear();
  Time::SetScale(0);
  RunFrames(2);
  EXPECT_TRUE(car->throttle.empty());
  // The last pass of the loop left one entry, and the two paused frames add two more.
  EXPECT_EQ(car->turns.size(), 3u) << "it still steers";
  // The time scale is static and not held by the fixture, so the test puts it back itself.
  Time::SetScale(1);
}

TEST_F(CarSamplesTest, OnlyTheLeftShiftBurnsNitro) {
  const Ref<FakeCar> car = sample->cars.at(0)->Get<FakeCar>();
  for (const auto [key, burns] : {std::pair{Key::RightShift, false}, {Key::LeftShift, true}}) {
    car->nitro.clear();
    InputFeed::KeyDown(key);
    RunFrames(1);
    InputFeed::KeyUp(key);
    RunFrames(1);
    // The key is held for one frame and up for the next. A single entry of 1 therefore also shows
    // that nothing is sent after the release.
    EXPECT_EQ(car->nitro, burns ? std::vector{1.f} : std::vector<float>{}) << static_cast<int>(key);
  }
}

TEST_F(CarSamplesTest, ShareEvensOutTheScalesOfAllBelowIt) {
  // Before the frame the world scales are 2, then 2 * 3 = 6, then 6 * 0.5 = 3. With both lower
  // local scales at 1, all three nodes end at the 2 of the top one.
  const Ref<Node> top = Build(R"({"scale": 2, "TestShare": {}, "children": [
    {"name": "child", "scale": 3, "children": [{"name": "grandchild", "scale": 0.5}]}]})");
  RunFrames(1);
  EXPECT_EQ(top->LocalScale(), Vec3{2});
  EXPECT_EQ(top->FindChild("child")->LocalScale(), Vec3{1});
  EXPECT_EQ(top->FindChild("child")->FindChild("grandchild")->LocalScale(), Vec3{1});
}

TEST_F(CarSamplesTest, TheFrameRateIsReadFourTimesASecond) {
  RunFrames(60);
  EXPECT_EQ(sample->FPSCounter->text, "FPS : 60.0");
}

TEST_F(CarSamplesTest, ATeleportSendsCarsToTheMirrorPlace) {
  Build(
      R"({"position": [10, 0, 0], "BoxCollider": {"size": [1, 10, 10], "isTrigger": true}, "CarTeleport": {}})");
  const Ref<Node> car =
      Build(R"({"position": [7, 2, 3], "RigidBody": {"useGravity": false}, "BoxCollider": {},
                                  "FakeCar": {}})");
  const Ref<Node> crate =
      Build(R"({"position": [7, -2, 0], "RigidBody": {"useGravity": false}, "BoxCollider": {}})");
  // Both bodies start at x = 7 and would cover 5 units in half a second, which takes them through
  // the trigger at 10. They are 4 apart in height, so they do not touch each other. The car keeps
  // its height of 2, but its z goes from 3 to 0.
  for (const Ref<Node>& body : {car, crate}) body->Get<RigidBody>()->SetVelocity({10, 0, 0});
  RunFor(0.5);
  EXPECT_LT(car->Position().x, -5);
  EXPECT_NEAR(car->Position().y, 2, 0.01);
  EXPECT_EQ(car->Position().z, 0);
  EXPECT_GT(crate->Position().x, 10) << "without car controls it passes";
}

}  // namespace
}  // namespace karvoss
