/*
 * Pins down the helpers for durations, placing cars, line and angle arithmetic, score packing and
 * the choice of language. Most tests call a static function with values at its edges. The language
 * test also restarts the game, because the device's culture is taken up at a start.
 */
#include "core/helpers/helpers.h"
#include "core/helpers/geometry.h"
#include "core/text/man_localization_manager.h"
#include "platform/text/languages.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using HelpersTest = SceneTest;

TEST_F(HelpersTest, TheThreeFormsOfADurationDiffer) {
  // The number of arguments picks the form, and the forms differ in rounding and in zeros. With
  // three arguments 59.5 is cut to "59 sec" and zero is still written; with one argument it rounds
  // to "60 sec" and zero gives an empty text.
  const std::pair<std::string, const char*> cases[] = {
      {Helpers::TimeToString(3725.f, false, false), "1 hr 2 min"},
      {Helpers::TimeToString(3 * 86400.f, true, true), "72 hr"},
      {Helpers::TimeToString(59.5f, false, true), "59 sec"},
      {Helpers::TimeToString(61.5f, false, false), "1 min 1 sec"},
      {Helpers::TimeToString(120.f, false, false), "2 min"},
      {Helpers::TimeToString(0.f, false, false), "0 sec"},
      {Helpers::TimeToString(0, false), ""},
      {Helpers::TimeToString(120.0), "2 min 0 sec"},
      {Helpers::TimeToString(59.5), "60 sec"},
      {Helpers::TimeToString(0.0), ""}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(HelpersTest, ACarIsSetOnTheGroundOrLeftAlone) {
  // The box reaches 5 to each side and its top is at 1.5 + 0.5 = 2. A target at x = 30 has no
  // ground below, so the car stays where it was; over the box its origin ends 0.7 to 1.6 above the
  // top.
  Build(R"({"layer": "Ground", "position": [0, 1.5, 0], "BoxCollider": {"size": [10, 1, 10]}})");
  const Ref<Node> car =
      Build(R"({"position": [50, 7, 0], "RigidBody": {}, "children": [{"WheelCollider": {}}]})");
  Helpers::SetOnGround(car, {30, 10, 0});
  EXPECT_EQ(car->Position(), Vec3(50, 7, 0));
  Helpers::SetOnGround(car, {1, 10, 2});
  const Vec3 standing = car->Position();
  EXPECT_TRUE(standing.x == 1 && standing.z == 2);
  EXPECT_THAT(standing.y, testing::AllOf(testing::Gt(2.7f), testing::Lt(3.6f)));
}

TEST_F(HelpersTest, LinesMeetOnlyInOnePlaneAndNotInParallel) {
  Vec3 point{9};
  // The lines have no ends: they meet at x = 3, beyond the first direction's length of 2 and
  // behind the second line's start. One step in z makes them miss each other, and a failure sets
  // the point to zero.
  EXPECT_TRUE(Helpers::LineLineIntersection(point, {0, 0, 0}, {2, 0, 0}, {3, 5, 0}, {0, 1, 0}));
  EXPECT_EQ(point, Vec3(3, 0, 0));
  EXPECT_FALSE(Helpers::LineLineIntersection(point, {0, 0, 0}, {2, 0, 0}, {3, 5, 1}, {0, 1, 0}));
  EXPECT_FALSE(Helpers::LineLineIntersection(point, {0, 0, 0}, {2, 0, 0}, {3, 5, 0}, {1, 0, 0}));
  EXPECT_EQ(point, Vec3(0));
  EXPECT_THAT(Helpers::Decode(Helpers::EncodeScore({80, 3, 2, 1, 0, 2})),
              testing::ElementsAre(80, 3, 2, 1, 0, 2));
}

TEST_F(HelpersTest, AnglesAndBoxesIgnoreWholeTurnsAndTheObjectsOwn) {
  EXPECT_NEAR(geometry::GetSignedAngleZ(FromEuler({0, 350, 0}), FromEuler({0, 20, 0})), 30, 0.01);
  // The angle is first brought to the range around zero: 350 is -10 and lies within the limits,
  // while 300 is -60 and stops at -30.
  EXPECT_EQ(geometry::ClampAngle(350, -30, 30), -10);
  EXPECT_EQ(geometry::ClampAngle(300, -30, 30), -30);
  const Ref<Node> plank =
      Build(R"({"position": 9, "rotation": [0, 45, 0], "BoxCollider": {"size": [4, 1, 1]}})");
  // Half of the length 4 is 2, measured as if the plank were not turned. The check after it makes
  // sure that its rotation of 45 degrees is still there.
  EXPECT_NEAR(geometry::GetLocalIntersectsPhys(plank).max.x, 2, 0.05);
  EXPECT_NEAR(plank->Euler().y, 45, 0.01);
}

TEST_F(HelpersTest, TheLanguageFollowsTheDeviceUntilThePlayerChooses) {
  // A region without its own texts falls back on its language, so es-MX gets es-ES, and a language
  // that is not offered gets en-US.
  for (const auto& [culture, code] : {std::pair{"ja-JP", "en-US"}, {"", "en-US"}, {"es-MX", "es-ES"}}) {
    Languages::SetDeviceCulture(culture);
    Restart();
    EXPECT_EQ(MANLocalizationManager::Instance()->currentlyLanguageCode(), code) << culture;
  }
  EXPECT_EQ(MANLocalizationManager::GetWord(std::string_view("* Hours")), "* h");
  EXPECT_EQ(MANLocalizationManager::GetWord(std::string_view("no such key")), "");
  EXPECT_EQ(MANLocalizationManager::GetWordOrKey(std::string_view("no such key")), "no such key");

  std::string heard;
  MANLocalizationManager::Instance()->OnChangeLanguage +=
      Callback<Ref<MANLocalizationManager>>::Unowned([&](Ref<MANLocalizationManager> manager) {
        EXPECT_EQ(manager, MANLocalizationManager::Instance());
        // Appending shows both that the callback ran once and that the words were already in the
        // new language when it did.
        heard += MANLocalizationManager::GetWord(std::string_view("* Hours"));
      });
  MANLocalizationManager::Instance()->SaveNextAvailableLanguage(true);
  EXPECT_EQ(heard, "* hr");
  // The device still says es-MX, so en-US after this restart can only come from the saved choice.
  Restart();
  EXPECT_EQ(MANLocalizationManager::Instance()->currentlyLanguageCode(), "en-US");
}

}  // namespace
}  // namespace karvoss
