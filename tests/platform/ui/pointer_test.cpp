/*
 * Feeds finger and key input into a running scene and checks which controls and colliders answer.
 * Input is queued between frames and takes effect as frames run, so the helpers below mix the two
 * in a fixed order. Raw events are read from the words an Ear writes down, and clicks on buttons
 * from one counter in the fixture. Taps go either to the middle of the window or to a pixel that
 * FindTapPoint gives.
 */
#include "platform/input/input.h"
#include "platform/ui/controls/ui_input_field.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/pointer/pointers.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_rect.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

const Vec2 kMiddle{640, 360};

// Writes each event it receives as a word with a space after it, so that one string comparison
// checks the events, their order and that no others came. An enter without a held pointer is
// written as "hover".
class Ear : public Component, public HoverHandler, public PressHandler, public DragHandler {
 public:
  std::string heard;

  void OnPointerEnter(const PointerEvent&) override { heard += Input::PointerHeld() ? "enter " : "hover "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnBeginDrag(const PointerEvent&) override { heard += "drag "; }
  void OnEndDrag(const PointerEvent&) override { heard += "drop "; }
};

class PointerTest : public SceneTest {
 protected:
  Ref<Node> Add(std::string_view json) {
    const Ref<Node> node = Build(json, canvas_);
    // Lets the new node go through one frame before a test points at it.
    RunFrames(1);
    return node;
  }

  // Presses, moves in four equal steps with a frame before each, then lifts. A swipe of 60 pixels
  // thus moves 15 at a time. The last move and the lift arrive with no frame between them, and two
  // more frames let their events go out. With equal ends it is a press that never moves, which is
  // how Tap uses it.
  static void Swipe(Vec2 from, Vec2 to) {
    InputFeed::FingerDown(0, from);
    for (int step = 1; step <= 4; ++step) {
      RunFrames(1);
      InputFeed::FingerMove(0, Lerp(from, to, step / 4.f));
    }
    InputFeed::FingerUp(0, to);
    RunFrames(2);
  }
  static void Tap(Vec2 pixel) { Swipe(pixel, pixel); }

  void CountClicks(Ref<Node> node) {
    // The search includes the node itself, so a button's own node may be passed as well as a
    // parent. All buttons share one counter.
    node->GetInChildren<UiButton>()->onClick += {this, [this] { ++clicks_; }};
  }

  Ref<Node> canvas_ = Build(R"({"template": "Kit/Canvas"})");
  int clicks_ = 0;
};

TEST_F(PointerTest, TheMouseIsAFingerAndHidingAHeldControlSendsItsExit) {
  const Ref<Ear> ear = Add(R"({"UiRect": {"size": 100}, "UiImage": {}})")->Add<Ear>();
  InputFeed::FingerMove(0, kMiddle);
  RunFrames(1);
  Tap(kMiddle);
  // There is no "hover": moving a finger that is not down is not heard. Lifting it ends with an
  // exit. The exchange also empties the string for the next part.
  EXPECT_EQ(std::exchange(ear->heard, ""), "enter down up click exit ");

  InputFeed::FingerDown(0, kMiddle);
  RunFrames(1);
  ear->node->SetActive(false);
  RunFrames(1);
  // The control gets its exit but neither an up nor a click, so anything that undoes a pressed
  // state must also do so on exit.
  EXPECT_EQ(ear->heard, "enter down exit ");
}

TEST_F(PointerTest, CollidersLieBehindTheInterfaceAndAreStillClickedAfterADrag) {
  Build(R"({"position": [0, 0, -5], "Camera": {}, "WorldTaps": {}})");
  const Ref<Ear> ear = Build(R"({"scale": 3, "BoxCollider": {}})")->Add<Ear>();
  Swipe(kMiddle, kMiddle + Vec2(60, 0));
  // The box is still under the finger at the end, so the click comes despite the drag, after the
  // up and before the drop. A button in a scrolling list behaves otherwise, as a later test shows.
  EXPECT_EQ(std::exchange(ear->heard, ""), "enter down drag up click drop exit ");
  EXPECT_FALSE(Pointers::InterfaceAt(kMiddle));
  // A wholly transparent image still takes the tap and keeps it from the box behind.
  Add(R"({"UiImage": {}, "UiGroup": {"alpha": 0}})");
  Tap(kMiddle);
  EXPECT_EQ(ear->heard, "");
}

TEST_F(PointerTest, WhatKeepsAButtonFromBeingClicked) {
  // Each text is a piece of JSON put in front of the holder's children, hence the comma at its
  // end. The first case is the control, without which the zeros would prove nothing. Alpha 0 hides
  // a button but leaves it clickable.
  const std::pair<const char*, int> kCases[] = {
      {R"()", 1},
      {R"("UiGroup": {"alpha": 0},)", 1},
      {R"("UiGroup": {"takesHits": false},)", 0},
      {R"("UiGroup": {"interactable": false},)", 0},
      {R"("UiMask": {"margin": {"left": 700}},)", 0},
      {R"("Canvas": {"enabled": false},)", 0},
      {R"("scale": 0,)", 0},
  };
  for (const auto& [holder, clicks] : kCases) {
    const Ref<Node> node = Add(fmt::format(R"({{{} "children": [{{"template": "Kit/Button"}}]}})", holder));
    CountClicks(node);
    Tap(kMiddle);
    EXPECT_EQ(std::exchange(clicks_, 0), clicks) << holder;
    // Otherwise the next case's tap could reach this button as well.
    node->DestroyNow();
  }
}

TEST_F(PointerTest, AWindowCoversEarlierButtonsAndAButtonInTheWorldIsHitThroughItsCamera) {
  Build(R"({"tag": "MainCamera", "position": [0, 0, -5], "Camera": {}})");
  const Ref<Node> sign =
      Build(R"({"Canvas": {"space": "World"}, "UiRect": {"size": 400}, "scale": 0.01, "position": [2, 1, 0],
      "rotation": [0, 35, 0], "children": [{"template": "Kit/Button"}]})");
  CountClicks(sign);
  const Vec2 pixel = FindTapPoint(sign->Child(0)).value();
  // The sign stands to the right of the camera's axis, so its pixel must lie well right of the
  // middle at 640.
  EXPECT_GT(pixel.x, 800);
  Tap(pixel);
  EXPECT_EQ(clicks_, 1);
  Add(R"({"template": "Kit/Window"})");
  // The window covers the button, so there is no pixel left at which a tap would reach it.
  EXPECT_FALSE(FindTapPoint(sign->Child(0)));
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutClickingAndItSpringsBack) {
  const Ref<Node> list = Add(R"({"template": "Kit/ScrollList", "UiRect": {"size": 300},
      "edit": {"Content": {"children": [{"repeat": 8, "template": "Kit/Button"}]}}})");
  for (const auto& button : list->GetAllInChildren<UiButton>()) CountClicks(button->node);
  const auto view = list->Get<UiScrollView>();
  // 1 is the top of the list and 0 its end, so dragging upwards lowers the value.
  EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
  Swipe(kMiddle + Vec2(0, 30), kMiddle + Vec2(0, 140));
  RunFor(3);
  EXPECT_EQ(clicks_, 0);
  EXPECT_NEAR(view->NormalizedPosition().y, 0, 0.01f);
}

TEST_F(PointerTest, TabsSlidersAndFieldsAnswer) {
  const Ref<Node> column = Add(R"({"UiColumn": {}, "children": [{"repeat": 2, "template": "Kit/Tab"},
      {"template": "Kit/Slider"}, {"template": "Kit/InputField", "UiInputField": {"text": "old", "maxLength": 4}}]
})");
  const auto tabs = column->GetAllInChildren<UiToggle>();
  // The second tap on the same tab must leave it on, while choosing it has turned the first one
  // off.
  for (const int tab : {0, 1, 1}) Tap(*FindTapPoint(tabs[tab]->node));
  EXPECT_TRUE(!tabs[0]->IsOn() && tabs[1]->IsOn());

  Tap(*FindTapPoint(column->Child(2)));
  EXPECT_NEAR(column->GetInChildren<UiSlider>()->Value(), 0.5f, 0.01f);

  Tap(*FindTapPoint(column->Child(3)));
  InputFeed::Type("añojo");
  RunFrames(1);
  InputFeed::KeyDown(Key::Backspace);
  RunFrames(1);
  // Typing replaces "old" and stops at four letters, "añoj", from which Backspace takes the j.
  // Counted in bytes, the ñ would use up two of the four.
  EXPECT_EQ(column->GetInChildren<UiInputField>()->Text(), "año");

  // Nor is a control character taken, typed or pasted.
  column->GetInChildren<UiInputField>()->SetText("");
  // The field still has the focus from the tap above. 7F lies beyond the printable ASCII letters,
  // so a check for codes below the space would miss it.
  InputFeed::Type("a\tb\x01\n\x7F");
  RunFrames(1);
  EXPECT_EQ(column->GetInChildren<UiInputField>()->Text(), "ab");
}

}  // namespace
}  // namespace karvoss
