/*
 * Builds three map and mission widgets from inline scenes and checks what they look up or show.
 * The scene text ties a script's fields to child nodes by name or with a star, so the names and
 * order of the children matter. The leader list also depends on the games service being signed in.
 */
#include "hub/unwired/multi_task_widgets.h"
#include "platform/ui/ui_text.h"
#include "services/game_wrapper.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using MultiTaskWidgets = SceneTest;

// L1_2 stands under both points, and the one that comes first among the children wins. An unlisted
// mission gives an empty result.
TEST_F(MultiTaskWidgets, AMissionBelongsToTheFirstPointThatListsIt) {
  const auto list = Build(R"({"MissionPointsList": {"ListNameScene": "*"}, "children": [
    {"name": "A", "SpamPosition": {"ListMission": ["L1_1", "L1_2"]}},
    {"name": "B", "SpamPosition": {"ListMission": ["L1_3", "L1_2"]}}]})")
                        ->Get<MissionPointsList>();
  EXPECT_EQ(list->FindSpam("L1_2")->node->name, "A");
  EXPECT_EQ(list->FindSpam("L1_3")->node->name, "B");
  EXPECT_FALSE(list->FindSpam("L9_9"));
  EXPECT_EQ(list->sizeFind, 2);
}

// Difficulties outside the list are clamped to its ends: 7 lights the last of three marks, -1 the
// first.
TEST_F(MultiTaskWidgets, AnEntryShowsTheOneStepMarkWithinItsList) {
  const auto entry = Build(R"({"PrototypeScript": {"difficulties": "*"}, "children": [{}, {}, {}]})")
                         ->Get<PrototypeScript>();
  for (const auto& [difficulty, shown] : {std::pair{7, 2}, {-1, 0}, {1, 1}}) {
    entry->SetDifficulty(difficulty);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(entry->node->Child(i)->IsActive(), i == shown) << difficulty;
  }
}

// The scene's raw string needs a delimiter of its own, since the bracket and quote that end
// Row$(n) would close a plain one.
TEST_F(MultiTaskWidgets, SurvivalFillsOnlyTheLeaderRowsThatWereLoaded) {
  const auto entry =
      Build(
          R"json({"GUIDeathmatchMission": {"ListOfPeople": "Leaders", "values": "Leaders/*", "playerValues": "Own"},
    "children": [
      {"name": "Own", "template": "Hub/Map/LeaderRow"},
      {"name": "Leaders", "active": false, "children": [{"repeat": 5, "name": "Row$(n)", "template": "Hub/Map/LeaderRow"}]}]})json")
          ->Get<GUIDeathmatchMission>();
  entry->Activate();
  EXPECT_FALSE(entry->node->FindChild("Leaders")->IsActive()) << "signed out";

  GameWrapper::Init();
  GameWrapper::Connect();
  ASSERT_TRUE(RunUntil(&GameWrapper::isLoggedIn));
  // Two players for five rows, so rows 3 to 5 must be hidden.
  GameWrapper::listOfPlayers = {{.name = "Rook", .score = 75, .rank = 1},
                                {.name = "Vesna", .score = 61, .rank = 2}};
  entry->ClickActive();
  EXPECT_TRUE(entry->node->FindChild("Leaders")->IsActive());
  for (int row = 1; row <= 5; ++row)
    EXPECT_EQ(entry->node->FindChild(fmt::format("Leaders/Row{}", row))->IsActive(), row <= 2);
  EXPECT_EQ(entry->node->FindChild("Leaders/Row2/Name")->Get<UiText>()->text, "Vesna");

  entry->Deactivate();
  EXPECT_FALSE(entry->node->FindChild("Leaders")->IsActive());
}

}  // namespace
}  // namespace karvoss
