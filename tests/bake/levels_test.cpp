/*
 * Builds missions from one-line tracks and checks what comes of them: the course's ground, the
 * level file, the pool of enemy cars, and the messages for faulty beats. The writers return text
 * or Json, so nothing is put on disk.
 */
#include <gmock/gmock.h>

#include "bake/levels/enemy_pool.h"
#include "bake/levels/level_file.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

using testing::HasSubstr;
using testing::Not;

MissionRecipe Mission(std::string_view track) {
  return MissionRecipe::FromJson(
      Json::Parse(fmt::format(R"({{"scene": "S", "look": "L", "level": 3, "track": ["{}"]}})", track)));
}

// A kind's place in the list is its type number, Bike 0 and Jeep 1. Its "go" names the car's
// template, so Bike uses Moto.
const EnemyRows kEnemies(
    Json::Parse(R"({"kinds": [{"name": "Bike", "go": "Moto"}, {"name": "Jeep", "go": "Jeep"}]})"));

TEST(LevelsTest, GroundIsUnbrokenAndNoSteeperThanACarCanClimb) {
  const Course course = Mission("hills 144 2.8, climb 45 6, jump 2.2, drop 30, flat 90").course;
  for (float x = Course::kStart; x < course.finish; x += 0.25f) {
    // Over a quarter unit, 0.1 up is a slope of 40 percent and 0.15 down one of 60.
    const float rise = course.ground.HeightAt(x + 0.25f) - course.ground.HeightAt(x);
    ASSERT_TRUE(rise < 0.1f && rise > -0.15f) << x;
  }
}

TEST(LevelsTest, LaterEntriesBringMoreFoesOfTheMissionsLevel) {
  const std::string file = WriteLevelFile(Mission("foe Bike, flat 50, foe Jeep tougher 2 from 3"), kEnemies);
  const size_t lastEntry = file.rfind("<LevelInfo>");
  EXPECT_THAT(file.substr(0, lastEntry), Not(HasSubstr("<type>1</type>")));
  EXPECT_THAT(file.substr(0, lastEntry), HasSubstr("<type>0</type><diff>3</diff>"));
  // The Jeep comes only from the third entry on. The mission's level 3 and "tougher 2" give its 5.
  EXPECT_THAT(file.substr(lastEntry), HasSubstr("<type>1</type><diff>5</diff>"));
}

TEST(LevelsTest, ThePoolHoldsACarForEveryFoeOfEveryEntryAndGate) {
  // Without foes there is no pool at all.
  EXPECT_FALSE(WriteEnemyPool(Mission("flat 40, fuel, flat 20"), kEnemies));
  const Json pool =
      *WriteEnemyPool(Mission("foe Bike 2, flat 50, foe Jeep from 3, gate 15 Bike, flat 20"), kEnemies);
  // Two Bikes as foes and one for the gate make three. The Jeep needs its car although it is
  // absent from the first entries.
  EXPECT_EQ(pool.At("CarPoolEnemy").At("Pool").Dump(),
            R"([{"type":0,"stackGameObject":[{"GO":"Bike0"},{"GO":"Bike1"},{"GO":"Bike2"}]},)"
            R"({"type":1,"stackGameObject":[{"GO":"Jeep0"}]}])");
  const Json& cars = pool.At("children");
  ASSERT_EQ(cars.Items().size(), 4u);
  EXPECT_EQ(cars.Items()[0].At("template").AsString(), "Cars/Enemy/Moto");
  for (const Json& car : cars.Items()) EXPECT_FALSE(car.At("active").AsBool());
}

TEST(LevelsTest, AFaultyBeatIsNamed) {
  const std::pair<const char*, const char*> cases[] = {{"flat 10, loop 3", "\"loop 3\": unknown beat"},
                                                       {"hills", "a number is missing"},
                                                       {"flat -4", "longer than 0"},
                                                       {"foe Bike sideways", "unexpected \"sideways\""},
                                                       {"foe Tank", "no row \"Tank\""}};
  for (const auto& [track, fault] : cases) {
    // Making the mission belongs inside the lambda, so that a fault found while reading the track
    // is caught like one found while writing.
    EXPECT_THAT([&] { WriteLevelFile(Mission(track), kEnemies); },
                testing::ThrowsMessage<Failure>(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace karvoss
