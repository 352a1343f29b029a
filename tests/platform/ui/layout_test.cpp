/*
 * Builds interface trees from JSON under a fresh canvas and checks where their elements end up, in
 * pixels with y pointing up. Expected numbers follow from a window of 1280 by 720, where one
 * canvas unit is one pixel, until a test changes the window. Some checks run frames first and
 * others read the result in the same call, and that difference is part of what they test. The
 * later tests cover the drawn area of elements and how labels follow the loaded language.
 */
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/text/languages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/ui_queries.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class LayoutTest : public SceneTest {
 protected:
  Ref<UiRect> Add(std::string_view json) { return Build(json, canvas_)->Get<UiRect>(); }

  // Adds up the errors of both corners, so together they may be off by less than a tenth of a
  // pixel.
  static void ExpectOnScreen(Ref<Node> element, Rect expected) {
    const Rect found = ScreenRectOf(element).value();
    EXPECT_LT(Distance(found.min, expected.min) + Distance(found.max, expected.max), 0.1f) << fmt::format(
        "{} is at {} {} {} {}", element->name, found.min.x, found.min.y, found.max.x, found.max.y);
  }

  // GoogleTest makes a new fixture for each test, so no test sees another's elements.
  Ref<Node> canvas_ = Build(R"({"template": "Kit/Canvas"})");
};

TEST_F(LayoutTest, AnchorsHoldTheirEdgesInEveryWindowShapeAndThroughACamera) {
  const auto corner =
      Add(R"({"UiRect": {"anchor": "TopRight", "size": [100, 50], "at": [-10, -10]}, "active": false})");
  const auto strip = Add(R"({"UiRect": {"anchor": "BottomEdge", "size": [0, 80], "margin": {"left": 200}}})");
  // The right edge is 1280 - 10 and the top 720 - 10. The element is inactive, yet it has a place,
  // and no frame has run yet.
  ExpectOnScreen(corner->node, {{1170, 660}, {1270, 710}});
  Screen::SetSize(640, 480);
  RunFrames(1);
  // Half the width gives a scale of 0.5, though the height shrank by less: 100 by 50 becomes 50 by
  // 25, and the gap of 10 becomes 5.
  ExpectOnScreen(corner->node, {{585, 450}, {635, 475}});
  ExpectOnScreen(strip->node, {{100, 0}, {640, 40}});

  const Ref<Canvas> canvas = canvas_->Get<Canvas>();
  canvas->space = CanvasSpace::Camera;
  canvas->camera = Build(R"({"position": [5, 2, -3], "rotation": [10, 30, 0], "Camera": {}})")->Get<Camera>();
  RunFrames(1);
  ExpectOnScreen(corner->node, {{585, 450}, {635, 475}});
  // The node's position is the element's top right corner here, so seen through the tilted camera
  // it must land on that corner's pixel.
  EXPECT_LT(Distance(Vec2(canvas->camera->WorldToScreen(corner->node->Position())), {635, 475}), 0.1f);
}

TEST_F(LayoutTest, NodePositionOffsetsAndCopiesAgree) {
  const auto rect = Add(R"({"UiRect": {"anchor": "BottomLeft", "size": 40}})");
  rect->node->SetPosition({100, 200, 0});
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(100, 200));
  const auto panel = Add(R"({"UiRect": {"size": 400}})");
  // A copy keeps its anchored position relative to the new parent, whereas SetParent below keeps
  // the element's place on the screen.
  EXPECT_EQ(Instantiate(rect, panel->node)->AnchoredPosition(), Vec2(100, 200));
  rect->node->SetParent(panel->node);
  ExpectOnScreen(rect->node, {{100, 200}, {140, 240}});

  const auto content = Add(R"({"UiRect": {}})");
  content->SetOffsets({0, 0}, {600, 0});
  content->node->SetLocalPosition(content->node->LocalPosition() - Vec3(250, 0, 0));
  // Moving the node shifts both offsets alike: 0 - 250 and 600 - 250.
  EXPECT_EQ(content->OffsetMin().x, -250);
  EXPECT_EQ(content->OffsetMax().x, 350);
}

TEST_F(LayoutTest, RowsFollowSiblingOrderSkipHiddenChildrenAndShareOutTheRest) {
  const auto row =
      Add(R"({"UiRect": {"anchor": "BottomLeft", "size": [300, 40]}, "UiRow": {"spacing": 10}, "children": [
      {"name": "A", "UiRect": {"size": [50, 40]}}, {"active": false, "UiRect": {"size": 90}},
      {"name": "B", "UiRect": {"size": 20}, "UiLayoutItem": {"grow": 1}}]})");
  row->node->FindChild("A")->MoveToLastSibling();
  RunFrames(1);
  // B grows into what is left: 300 - 50 for A - 10 for one gap = 240. The hidden child takes
  // neither its 90 nor a gap, and B's height of 20 is centred in the row's 40.
  ExpectOnScreen(row->node->FindChild("B"), {{0, 10}, {240, 30}});
  ExpectOnScreen(row->node->FindChild("A"), {{250, 0}, {300, 40}});
}

TEST_F(LayoutTest, AScrollViewCanBeMeasuredAndMovedInTheCallThatShowsIt) {
  const auto list = Add(
      R"({"template": "Kit/ScrollRow", "active": false, "UiRect": {"size": [216, 100]}, "with": {"spacing": 0},
      "edit": {"Content": {"children": [{"repeat": 6, "UiRect": {"size": 100}}]}}})");
  // No frame runs in this test, so the measurements below must bring the layout up to date
  // themselves.
  list->node->SetActive(true);
  const auto view = list->node->Get<UiScrollView>();
  view->content->SetAnchoredPosition({-600, 0});
  // Six children of 100 make 600 of content, of which 400 is the scrolling range, as the last
  // check shows. -600 is thus 1.5 times the range: a position set by code may lie beyond the end
  // and is reported unclamped.
  EXPECT_FLOAT_EQ(view->NormalizedPosition().x, 1.5f);
  view->SetHorizontalPosition(1);
  EXPECT_FLOAT_EQ(view->content->AnchoredPosition().x, -400);
}

// A label's box is often much wider than its words, which must not count as overlapping what lies beside
// them.
TEST_F(LayoutTest, TheShownAreaOfALabelIsItsLettersAndOfAGroupTheWholeOfWhatIsDrawn) {
  const auto label = Add(R"({"template": "Kit/Label", "with": {"text": "Hi", "align": "TopLeft"},
                             "UiRect": {"anchor": "BottomLeft", "size": [400, 100], "at": [100, 100]}})");
  RunFrames(1);
  const Rect letters = ShownAreaOf(label->node).value();
  EXPECT_FLOAT_EQ(letters.min.x, 100);
  // The box reaches to x = 500 and down to y = 100; the limits here and below hold for the letters
  // alone.
  EXPECT_LT(letters.max.x, 160);
  EXPECT_FLOAT_EQ(letters.max.y, 200);
  EXPECT_GT(letters.min.y, 160);

  const auto group = Add(R"({"UiRect": {}, "children": [
      {"UiRect": {"anchor": "BottomLeft", "size": 20, "at": [10, 10]}, "UiImage": {}},
      {"UiRect": {"anchor": "BottomLeft", "size": 20, "at": [70, 40]}, "UiImage": {}},
      {"UiRect": {"anchor": "BottomLeft", "size": 500, "at": [0, 0]}, "UiImage": {}, "active": false}]})");
  RunFrames(1);
  // Spans both active images, from 10 to 70 + 20 across and from 10 to 40 + 20 up. The inactive
  // one of 500 would swallow both if it counted.
  EXPECT_EQ(ShownAreaOf(group->node), (Rect{{10, 10}, {90, 60}}));
  label->node->SetActive(false);
  EXPECT_FALSE(ShownAreaOf(label->node));
}

TEST_F(LayoutTest, ALocalisedLabelKeepsWhatCodeWroteUntilTheLanguageChanges) {
  const auto label = Add(R"({"template": "Kit/Label", "with": {"key": "kit.yes"}})")->node->Get<UiText>();
  label->text += "!";
  // Frames pass to show that the translation is not written again on each of them, which would
  // drop the "!".
  RunFrames(2);
  EXPECT_EQ(VisibleTexts().at(0).text, "Yes!");
  Languages::Load("es-ES");
  EXPECT_EQ(label->text, "Sí");
  EXPECT_FALSE(VisibleTexts().at(0).overflows);
  UiRect::Of(label->node)->SetSize({8, 8});
  EXPECT_TRUE(VisibleTexts().at(0).overflows);
}

TEST_F(LayoutTest, AFilledInLabelKeepsItsValueAcrossLanguagesAndAMissingKeyIsAnError) {
  const auto label =
      Add(R"({"template": "Kit/Label", "with": {"key": "* Hours"}})")->node->Get<LocalizedText>();
  label->FillIn(3);
  const Ref<UiText> text = label->node->Get<UiText>();
  EXPECT_EQ(text->text, "3 hr");
  Languages::Load("es-ES");
  // The 3 is remembered and put into the new language's pattern without another call to FillIn.
  EXPECT_EQ(text->text, "3 h");

  // The expectation has to stand before the call that raises the error.
  ExpectError("there is no text \"no.such.key\"");
  label->SetKey("no.such.key");
  EXPECT_EQ(text->text, "");
}

}  // namespace
}  // namespace karvoss
