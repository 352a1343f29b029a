/*
 * Writes small records as XML, reads them back and checks how bad text fails. KV_RECORD names the
 * fields that ToXml and FromXml go through, and a field that the text leaves out keeps the value
 * its member initialiser gave it.
 */
#include "platform/reflect/xml.h"

#include <gmock/gmock.h>

#include "platform/log/log.h"
#include "platform/reflect/fields.h"
#include "platform/time/date_time.h"

namespace karvoss {
namespace {

using testing::HasSubstr;

KV_ENUM(Cargo, Coal, Eggs);

struct Wagon {
  Cargo cargo = Cargo::Coal;
  float load = 5;
  KV_RECORD(Wagon, cargo, load);
};

struct Train {
  std::string name;
  Vec3 place{1};
  std::vector<std::shared_ptr<Wagon>> wagons;
  std::vector<bool> lamps;
  std::vector<DateTime> stops;
  std::array<int, 2> crew{};
  KV_RECORD(Train, name, place, wagons, lamps, stops, crew);
};

TEST(Xml, ReadsBackExactlyWhatItWroteWithItemsNamedByType) {
  // These values are easily lost on the way: outer spaces, markup characters, an infinity, and a
  // third that needs all its digits.
  const Train train{.name = " <Night> & \"day\" ",
                    .place = {0.1f, -kInfinity, 1e-30f},
                    .wagons = {std::make_shared<Wagon>(Wagon{Cargo::Eggs, 1 / 3.f})},
                    .lamps = {true, false},
                    .stops = {DateTime(), DateTime::Max()}};
  const std::string text = ToXml(train);
  for (const char* piece : {"<?xml", "<Wagon>", "<cargo>Eggs</cargo>", "<boolean>true</boolean>",
                            "<int>0</int>", "<x>0.1</x>", "<dateTime>0001-01-01T00:00:00</dateTime>"}) {
    EXPECT_THAT(text, HasSubstr(piece));
  }
  // The wagons are held by pointer, so comparing the JSON compares what they hold and not their
  // addresses.
  EXPECT_EQ(ToJson(FromXml<Train>(text)), ToJson(train));
}

TEST(Xml, AbsentElementsKeepTheirDefaultsAndUnknownOnesAreSkipped) {
  const auto trains =
      FromXml<std::vector<Train>>(R"(<ArrayOfTrain><Boat/><Train><horn>loud</horn><place><y> 4 </y></place>
      <wagons><Wagon/></wagons><crew><int>1</int><int>2</int><int>3</int></crew></Train></ArrayOfTrain>)");
  ASSERT_EQ(trains.size(), 1u);
  // Only y is given, with spaces around it, so x and z stay at 1. Below, the third crew number
  // finds no room in an array of two and is dropped.
  EXPECT_EQ(trains[0].place, Vec3(1, 4, 1));
  EXPECT_EQ(trains[0].wagons.at(0)->load, 5);
  EXPECT_THAT(trains[0].crew, testing::ElementsAre(1, 2));
}

TEST(Xml, AFailureNamesItsPlace) {
  // A decimal comma is refused, and enum names must match in case.
  const std::pair<const char*, const char*> cases[] = {
      {"", "line 1"},
      {"<Wagon>\n<load>1</Wagon>", "line 2"},
      {"<Train/>", "not <Wagon>"},
      {"<Wagon><load>1,5</load></Wagon>", "/Wagon/load"},
      {"<Wagon><cargo>eggs</cargo></Wagon>", "/Wagon/cargo"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text] { FromXml<Wagon>(text); }, testing::ThrowsMessage<Failure>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace karvoss
