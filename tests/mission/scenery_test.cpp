/*
 * Small scenes are built from JSON text, advanced by frames or seconds, and then asked where their
 * nodes stand and what is switched on. The tests share a main camera that exists before a test
 * body runs, and moving it is how the background and the distant props are put to work. Some
 * expectations sit just before and just after a limit, so the amount of time run between them is
 * part of the check.
 */
#include "mission/input/input_helper.h"
#include "mission/level/reactivation.h"
#include "mission/scenery/object_manager.h"
#include "mission/scenery/parallax_manager.h"
#include "mission/scenery/weather_system.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using testing::ElementsAre;

class SceneryTest : public SceneTest {
 protected:
  Ref<Node> eye = Build(R"({"tag": "MainCamera", "Camera": {"farClip": 55}})");
};

TEST_F(SceneryTest, ABackgroundCoversTheViewWithFewCopiesInBothDirections) {
  WriteContent("Hills.template.json",
               R"({"ParallaxManager": {"Decors": {"decor": "Layer", "dragCoof": [1, 1]}},
      "children": [{"name": "Layer", "SpriteRenderer": {"sprite": "Icons/Coin", "size": [6, 10]}}]})");
  const Ref<Node> background = ParallaxManager::Init(Templates::Load("Hills"));
  RunFrames(3);
  for (int frame = 0; frame < 1000; ++frame) {
    // The eye goes right by 2 a frame for 700 frames and back for 300, 1400 units out and 600 in
    // return, while it climbs 0.1 a frame.
    eye->SetPosition(eye->Position() + Vec3(frame < 700 ? 2 : -2, 0.1f, 0));
    RunFrames(1);
    Bounds covered;
    for (const auto& sprite : background->GetAllInChildren<SpriteRenderer>())
      covered.Add(sprite->WorldBounds());
    const Vec3 low = Camera::Main()->WorldToViewport(covered.min);
    const Vec3 high = Camera::Main()->WorldToViewport(covered.max);
    // Viewport coordinates run from 0 to 1. The copies together must reach both side edges, while
    // their bottom and top must meet the view's edges to within 0.001, so the layer has to follow
    // the climb exactly.
    ASSERT_TRUE(low.x <= 0 && high.x >= 1 && std::abs(low.y) < 0.001 && std::abs(high.y - 1) < 0.001)
        << frame;
  }
  // At most six children after 1000 frames means that copies do not pile up as the eye travels.
  EXPECT_LE(background->ChildCount(), 6);
}

TEST_F(SceneryTest, OneKindOfWeatherRunsAtATimeAndEachSceneGetsItsOwn) {
  const auto emitting = [] {
    return std::ranges::count_if(FindAll<ParticleSystem>(), [](const auto& p) { return p->emission; });
  };
  for (int scene = 0; scene < 2; ++scene) {
    WeatherSystem::instance()->EnableEffect(WeatherType::Rain);
    WeatherSystem::instance()->EnableEffect(WeatherType::Snow);
    EXPECT_GT(emitting(), 0);
    // Rain is not switched off by name. Nothing may emit once Snow is off, so enabling Snow must
    // have stopped the rain already.
    WeatherSystem::instance()->DisableEffecct(WeatherType::Snow);
    EXPECT_EQ(emitting(), 0);
    LoadScene("Empty");
  }
}

TEST_F(SceneryTest, FarObjectsSleepUntilTheCameraComes) {
  // Doubled braces come out of fmt as single ones, which leaves the layer as the one placeholder.
  // fmt::runtime is needed because the pattern is a variable and not a compile-time constant.
  const char* prop =
      R"({{"position": [60, 0, 0], "layer": "{}", "RigidBody": {{}}, "BoxCollider": {{}}, "Animator": {{}}}})";
  const Ref<Node> crate = Build(fmt::format(fmt::runtime(prop), "Obs"));
  const Ref<Node> ground = Build(fmt::format(fmt::runtime(prop), "Ground"));
  ground->SetPosition({60, -9, 0});
  MANObjectManager::Instance()->Init();
  RunFor(0.5);
  // The crate is 60 units from the eye, past the far clip of 55, and must not have fallen at all,
  // while the Ground prop at the same x falls. Once the eye is at 21 the distance is 39, and the
  // crate has to drop.
  EXPECT_EQ(crate->Position().y, 0);
  EXPECT_TRUE(crate->Get<Animator>()->IsEnabled());
  EXPECT_LT(ground->Position().y, -9);
  eye->SetPosition({21, 0, 0});
  RunFor(0.5);
  EXPECT_LT(crate->Position().y, 0);
}

TEST_F(SceneryTest, APickUpReturnsAfterItsGameTime) {
  const Ref<Node> pickup = Build(R"({"BoosterReactivator": {"_timeReactivation": 2}})");
  Build(R"({"MANBoosterReactivationManager": {}, "RadiusDisableDecor": {}})");
  pickup->SetActive(false);
  // Three seconds pass with game time stopped, longer than the 2 the pick-up waits. Counting real
  // time would bring it back too early; in game time it is still away at 1.9 and back by 2.1.
  Time::SetScale(0);
  RunFor(3);
  Time::SetScale(1);
  RunFor(1.9);
  EXPECT_FALSE(pickup->IsActive());
  RunFor(0.2);
  EXPECT_TRUE(pickup->IsActive());
}

TEST_F(SceneryTest, GameTriggersTellCarsApartAndFinishTheirMove) {
  const Ref<Node> root = Build(R"({"children": [{"name": "Wall"},
      {"TRGGameTrigger": {"activator": "PlayerOnly", "triggerType": "GameObjectTransformation", "targetGameobject": "Wall",
                          "tPosition": [0, 8, 0], "tScale": 2, "smoothTransformating": true, "timeTransformating": 1}}]})");
  const char* car = R"({{"layer": "{}", "RigidBody": {{"useGravity": false}}, "BoxCollider": {{}}}})";
  Build(fmt::format(fmt::runtime(car), "Enemy"));
  RunFor(0.5);
  EXPECT_EQ(root->Child(0)->Position().y, 0);
  // The second player car arrives 0.55 seconds into a move of one second. At 1.1 seconds the wall
  // must stand at its exact end, whereas a restart at the second entry would leave it about half
  // way.
  for (int entries = 0; entries < 2; ++entries) {
    Build(fmt::format(fmt::runtime(car), "Player"));
    RunFor(0.55);
  }
  EXPECT_EQ(root->Child(0)->Position().y, 8);
  EXPECT_EQ(root->Child(0)->LocalScale().x, 2);
}

// The lid slides once: a second car that enters the volume during the slide neither speeds it up nor starts
// it again.
TEST_F(SceneryTest, ALidSlidesAtItsOwnPaceHoweverManyEnterItsVolume) {
  std::vector<std::vector<float>> slides;
  for (const int cars : {1, 2}) {
    const Ref<Node> root = Build(R"({"children": [{"name": "Lid"},
        {"BoxCollider": {"size": [1, 4, 4], "isTrigger": true},
         "TransformChanging": {"CollideLayers": "Player", "Target": "Lid", "FinishPos": [3, 0, 0], "_Time": 1}}]})");
    // The first car's front starts 0.25 from the volume and gets there in about 0.06 seconds at
    // speed 4, the second car's in about 0.21, well within the slide of one second. The centres
    // are 0.6 apart and the boxes 0.5 long, so the cars do not touch.
    for (int i = 0; i < cars; ++i) {
      const Ref<Node> car = Build(fmt::format(R"({{"layer": "Player", "position": [{}, 0, 0],
          "RigidBody": {{"useGravity": false}}, "BoxCollider": {{"size": 0.5}}}})",
                                              -1 - 0.6f * i),
                                  root);
      car->Get<RigidBody>()->SetVelocity({4, 0, 0});
    }
    std::vector<float>& slide = slides.emplace_back();
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames(1);
      slide.push_back(root->Child(0)->Position().x);
    }
    EXPECT_FLOAT_EQ(slide.back(), 3);
    // Clears this round away, so that its cars cannot enter the next round's volume.
    root->Destroy();
  }
  for (size_t frame = 0; frame < slides[0].size(); ++frame)
    ASSERT_NEAR(slides[1][frame], slides[0][frame], 0.01f) << "frame " << frame;
}

TEST_F(SceneryTest, AFingerRestsOnAHalfOrSwipesOnce) {
  std::vector<std::string> heard;
  const Ref<InputHelper> input = eye->Add<InputHelper>();
  input->OnTouch += {input, [&](int half) { heard.push_back(fmt::format("touch {}", half)); }};
  input->OnSwipe += {input, [&](int half) { heard.push_back(fmt::format("swipe {}", half)); }};
  InputFeed::FingerDown(0, {639, 100});
  RunFrames(3);
  for (const float y : {160.f, 170.f, 300.f}) {
    InputFeed::FingerMove(0, {640, y});
    RunFrames(1);
  }
  InputFeed::FingerUp(0, {640, 300});
  RunFrames(2);
  // Both events write to one list, so their order is checked too. The finger lands at x 639 and is
  // heard as -1, while the swipe, made at 640, is heard as 1. Three upward moves give a single
  // swipe.
  EXPECT_THAT(heard, ElementsAre("touch -1", "touch -1", "swipe 1", "touch 0"));
}

}  // namespace
}  // namespace karvoss
