/*
 * Writes small JSON templates and scenes as content, builds nodes from them and checks what
 * arrived, with Probe as the component that records values and hooks. Templates are loaded and
 * instantiated, references are resolved inside a built tree, and faulty scenes must each give
 * their error. WriteContent has to come before the load that reads the name.
 */
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "probe.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Format = SceneTest;

TEST_F(Format, TemplatesNestAndTakeOverrides) {
  // Sign is the base and Big changes it. Big passes height 3 over the default 2, so the label
  // becomes "h3" and Board's y becomes 3 * 2 + 0.5 = 6.5.
  WriteContent("Sign.template.json",
               R"~({"params": {"height": 2, "lamp": false}, "Probe": {"label": "h$(height)", "count": 1},
    "children": [{"name": "Board", "position": [0, "$(height * 2 + 0.5)", 0]}, {"name": "Lamp", "if": "$(lamp)"},
                 {"name": "Nail"}]})~");
  WriteContent("Big.template.json",
               R"({"template": "Sign", "with": {"height": 3}, "layer": "Obs", "Probe": {"mood": "Angry"},
    "edit": {"Board": {"children": [{"name": "Crow"}]}, "Nail": null}})");
  const auto sign = Instantiate(Templates::Load<Probe>("Big"));
  EXPECT_EQ(sign->node->name, "Big");
  EXPECT_EQ(sign->label, "h3");
  EXPECT_EQ(sign->count, 1);
  EXPECT_EQ(sign->mood, Probe::Mood::Angry);
  // Only Board is left: Lamp drops out because lamp stays false, and the null in Big's edit
  // removes Nail.
  ASSERT_EQ(sign->node->ChildCount(), 1);
  // Crow has no position of its own, so its 6.5 is Board's.
  EXPECT_EQ(sign->node->FindChild("Board/Crow")->Position().y, 6.5f);
  EXPECT_EQ(sign->node->FindChild("Board/Crow")->Layer(), Layers::Get("Obs"));
  EXPECT_EQ(Probe::TakeHeard(), "Big.create Big.enable") << "no hook runs in the template itself";
}

TEST_F(Format, ReferencesFindTheNearestNode) {
  const auto root =
      Build(R"~({"Probe": {"others": "Rows/*/Icon", "calls": {"target": "Row2", "call": "Add", "with": 4}},
    "children": [{"name": "Rows", "children": [
      {"name": "Row$(n)", "repeat": 3, "step": [2, 0, 0], "Probe": {"other": "Icon"}, "children": [{"name": "Icon"}]}]}]})~");
  // The repeat counts from 1 and steps from zero: Row1 stands at x 0, Row2 at 2, Row3 at 4.
  const auto second = root->FindChild("Rows/Row2")->Get<Probe>();
  EXPECT_EQ(second->other, second->node->Child(0));
  EXPECT_EQ(second->node->Position().x, 2);
  // The wildcard gathers the icons in row order, so index 1 is Row2's.
  EXPECT_EQ(root->Get<Probe>()->others.at(1), second->other);
  Invoke(root->Get<Probe>()->calls);
  EXPECT_EQ(second->count, 4);
}

TEST_F(Format, EachFaultGivesOneErrorWithItsFileAndPlace) {
  // Each pair holds a node's JSON and the start of its error after the scene's file name. The last
  // node has a trailing comma, so parsing fails before there is a node to name.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "a", "Prob": {}})", "a: there is no component class \"Prob\""},
      {R"({"name": "a", "Probe": {"cont": 1}})", "a (Probe): Probe has no field \"cont\""},
      {R"({"name": "a", "Probe": {"links": [{"to": "b"}]}})", "a (Probe): links: [0]: to: there is no \"b\""},
      {R"({"name": "a", "Probe": {"count": "many"}})", "a (Probe): count: expected a whole number"},
      {R"({"name": "a", "Probe": {"calls": {"target": ".", "call": "Sub"}}})",
       "a (Probe): calls: [0]: nothing on a has"},
      {R"({"name": "a", "Probe": {"other": "b"}, "children": [{"name": "b", "repeat": 2}]})",
       "a (Probe): other: more than one"},
      {R"({"name": "a", "template": "Nowhere"})", "a: there is no usable template \"Nowhere\""},
      {R"({"name": "a", "template": "Loop"})", "a: in Loop"},
      {R"({"name": "a",})", "parse error at line 1"},
  };
  WriteContent("Loop.template.json", R"({"children": [{"template": "Loop"}]})");
  for (int i = 0; const auto& [node, error] : cases) {
    const std::string scene = fmt::format("Faulty{}", i++);
    // The doubled braces are fmt's escapes for single ones. A scene of its own for each case lets
    // the file name tell the errors apart.
    WriteContent(scene + ".scene.json", fmt::format(R"({{"children": [{}]}})", node));
    ExpectError(fmt::format("{}.scene.json: {}", scene, error));
    LoadScene(scene);
  }
}

TEST_F(Format, AMissingSceneLeavesTheOldOne) {
  const auto old = Node::Create("old");
  ExpectError("there is no scene \"Nowhere\"");
  LoadScene("Nowhere");
  EXPECT_TRUE(old);
}

}  // namespace
}  // namespace karvoss
