/*
 * Checks four small interface behaviours on inline scenes: taps on a shaped button, focus of a
 * text field, cameras switched by a menu and an animated change of pictures.
 */
#include "hub/widgets/animated_raw_image.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/controls/ui_input_field.h"
#include "platform/ui/pointer/pointers.h"
#include "platform/ui/ui_image.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Widgets = SceneTest;

// The button is 200 wide around (640, 360), so the disc's radius is 100. A point 90 across and 90
// down lies about 127 out, inside the square but off the disc.
TEST_F(Widgets, AShapedButtonTakesTapsOnlyWhereItIsOpaque) {
  Build(R"({"template": "Kit/Canvas", "children": [
    {"UiRect": {"size": 200}, "UiImage": {"picture": "Kit/Pictures/Disc"}, "ButtonImage": {}}]})");
  RunFrames(1);
  EXPECT_TRUE(Pointers::HitAt({640 + 80, 360}));
  EXPECT_FALSE(Pointers::HitAt({640 + 90, 360 + 90}));
  EXPECT_FALSE(Pointers::HitAt({640 + 100, 360 + 100}));
}

TEST_F(Widgets, AFieldTakesTheKeyboardWithoutSelectingItsText) {
  const auto field = Build(R"({"template": "Kit/Canvas", "children": [
    {"name": "Field", "UiRect": {"size": 200}, "CustomInputField": {"text": "Rustwater", "label": "Label"},
     "GUIInputFieldAutoSelect": {"content": "."}, "children": [{"template": "Kit/Label"}]}]})")
                         ->GetInChildren<UiInputField>();
  RunFrames(2);
  EXPECT_TRUE(field->IsFocused());
  // Both are unsigned, so the sum is zero only when each of them is.
  EXPECT_EQ(field->Caret() + field->SelectionAnchor(), 0u);
}

// The third camera is off from the start and must stay off: the count goes from 2 to 1 and back to
// 2, not 3.
TEST_F(Widgets, AMenuSwitchesBackOnExactlyTheCamerasThatItSwitchedOff) {
  const auto root =
      Build(R"({"children": [{"name": "Own", "Camera": {}}, {"Camera": {}}, {"Camera": {"enabled": false}},
    {"name": "Menu", "active": false, "GUIOtherCameraDeactivator": {"_locateCamera": "Own"}}]})");
  root->FindChild("Menu")->SetActive(true);
  EXPECT_EQ(Camera::All().size(), 1u);
  root->FindChild("Menu")->SetActive(false);
  EXPECT_EQ(Camera::All().size(), 2u);
}

// Unequal sides would expose a wipe that confuses width with height, as all 210 pixels must turn
// white.
TEST_F(Widgets, AWipeCoversAllOfAnOblongPicture) {
  const auto image = Build(R"({"UiImage": {}})")->Get<UiImage>();
  const auto picture = [](Color color) { return Asset(std::make_shared<Texture>(Image(30, 7, color))); };
  EXPECT_THROW(AnimatedRawImage::SetAnimatedTextures(image->node, {}), Failure);
  AnimatedRawImage::SetAnimatedTextures(image->node, {picture(kBlack), picture(kWhite)});
  EXPECT_TRUE(RunUntil(
      [&] { return std::ranges::count(image->picture->Pixels().Pixels(), Pixel::From(kWhite)) == 30 * 7; },
      1.2));
}

}  // namespace
}  // namespace karvoss
