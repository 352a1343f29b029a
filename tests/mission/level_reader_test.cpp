/*
 * Writes short level files, reads one entry by number and checks the nodes that come out of it.
 * The first tests call the reader directly through Read, which uses one path for every text. The
 * last one plays a whole mission, to see a zone's cars and its gate work over time.
 */
#include "mission/level/level_reader.h"

#include "mission/mission_test.h"
#include "mission/triggers/activators.h"
#include "platform/animation/animator.h"
#include "vehicles/enemies/enemy_manager.h"
#include "vehicles/enemies/enemy_vehicle.h"

namespace karvoss {
namespace {

class LevelReaderTest : public MissionTest {
 protected:
  int Read(std::string_view text, int entry) {
    // Nodes of an earlier read would still be found by tag and spoil the checks that nothing was
    // built, so they go at once.
    if (const Ref<Node> old = FindNamed("__Generated_xml")) old->DestroyNow();
    WriteContent("XMLInfo/EnemiesXML/File.xml", text);
    return XMLLevelRead::ReadObject("File", entry);
  }
};

TEST_F(LevelReaderTest, TheEntryIsClampedToThoseOfEitherForm) {
  const char* two =
      "<ArrayOfLevelInfo><LevelInfo/><LevelInfo><start><x>7</x></start></LevelInfo></ArrayOfLevelInfo>";
  EXPECT_EQ(Read(two, -3), 0);
  EXPECT_EQ(Read(two, 10), 1);
  // The 7 stands only in the second entry, so the clamped number also chose what was built, not
  // just what was returned.
  EXPECT_EQ(FindTagged("Start")->Position().x, 7);
  EXPECT_FALSE(FindTagged("StartStolen"));
  // A bare LevelInfo counts as a list of one, which turns 2 into 0.
  EXPECT_EQ(Read("<LevelInfo><startSecond><x>9</x></startSecond></LevelInfo>", 2), 0);
  EXPECT_TRUE(FindTagged("StartStolen"));
}

TEST_F(LevelReaderTest, AnUnusableFileIsNamedAndBuildsNothing) {
  // In turn: a list with no entries, a foreign root, text that is not XML, and a sound level with
  // a tutorial type that the reader does not accept. Each is reported under the file's path and
  // returns 0, though entry 1 was asked for.
  for (const char* text :
       {"<ArrayOfLevelInfo/>", "<Other/>", "not a level",
        "<LevelInfo><tutorials><TutorialTrig><type>Fly</type></TutorialTrig></tutorials></LevelInfo>"}) {
    ExpectError("XMLInfo/EnemiesXML/File.xml");
    EXPECT_EQ(Read(text, 1), 0);
    EXPECT_FALSE(FindTagged("Start"));
  }
}

TEST_F(LevelReaderTest, AMissingTemplateIsSkipped) {
  ExpectError("Boosters / Cake nonono");
  ExpectError("There is no template for this object Props/Piano");
  Read(R"(<LevelInfo><decors><DecorItem><path>Props/Piano</path></DecorItem></decors><boosters>
          <BoostersInfo><goName>Fuel</goName><value>3</value></BoostersInfo>
          <BoostersInfo><goName>Cake</goName><value>9</value></BoostersInfo></boosters></LevelInfo>)",
       0);
  // Both missing templates are reported, yet the Fuel of the same list is built and keeps its
  // value of 3.
  ASSERT_EQ(FindAll<ACTBooster>().size(), 1);
  EXPECT_EQ(FindFirst<ACTBooster>()->value, 3);
}

TEST_F(LevelReaderTest, AZoneBringsItsCarsInTimeAndThenOpensItsGate) {
  // The zone lasts 1 second, and its third car is due only at 1.5, so it must never come. The
  // idAnimator of 4 meets the levelObj with index 4, which ties the zone to the Gate.
  WriteMission(
      "{}",
      R"(<deathMatch><DeathMatchTrigger><pos><x>100</x></pos><sizeTrigger><x>1</x><y>9</y><z>9</z></sizeTrigger>
      <needTime>1</needTime><needKey>Open</needKey><idAnimator>4</idAnimator><carItems>
      <DeathZoneCars><typeCar>3</typeCar><coords><x>10</x><y>2</y></coords></DeathZoneCars>
      <DeathZoneCars><typeCar>3</typeCar><coords><x>300</x><y>2</y></coords></DeathZoneCars>
      <DeathZoneCars><onTime>1.5</onTime></DeathZoneCars></carItems></DeathMatchTrigger></deathMatch>)",
      R"({"XmlLevelBaseElement": {"levelObj": {"index": 4, "obj": "Gate"}},
                   "children": [{"name": "Gate", "template": "Levels/Pieces/Gate", "position": [120, 0, 0]}]})");
  Begin();
  MoveCarTo(100);
  // The short limit shows that the two cars without an onTime come almost as soon as the zone is
  // entered.
  ASSERT_TRUE(RunUntil([&] { return race->enemyManager->CountEnemies() == 2; }, 0.2));
  const auto& enemies = race->enemyManager->AllEnemies();
  EXPECT_LT(enemies[0]->node->Forward().x, -0.9) << "the one behind faces along the track";
  EXPECT_GT(enemies[1]->node->Forward().x, 0.9) << "the one ahead faces the player";
  const Ref<Animator> gate = FindNamed("Gate")->Get<Animator>();
  EXPECT_EQ(gate->StateName(), "Shut");
  RunFor(2);
  EXPECT_EQ(gate->StateName(), "Opening");
  EXPECT_EQ(enemies.size(), 2);
}

}  // namespace
}  // namespace karvoss
