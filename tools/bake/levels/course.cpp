/*
 * Turns a track's lines of comma-separated beats into a Course. Each beat's first word picks a
 * reader, which takes the remaining words in order and either lays ground or places something
 * relative to the ground's end. That end serves as the cursor, so the order of the beats decides
 * where things stand. Beats such as foes, props and pickups leave the cursor alone, and several in
 * a row therefore share one starting point.
 */
#include "bake/levels/course.h"

#include <array>
#include <map>
#include <sstream>

#include "bake/baker.h"
#include "platform/text/phrase.h"

namespace karvoss {
namespace {

// Out of sight on either side, in units from the car that sets the trigger off.
constexpr float kSpawnBehind = -22;
constexpr float kSpawnAhead = 32;
constexpr float kFoeSpacing = 4;
constexpr std::array kFoeLanes = {2.4f, -2.2f, 4.4f};
constexpr std::array kPropLanes = {0.f, 1.3f, -1.2f, 0.4f, 2.6f};
constexpr float kPropSpacing = 1.1f;
constexpr float kSiegeLength = 42;

int TakeCount(Phrase& words) { return TruncateToInt(words.TakeIfNumber().value_or(1)); }

void ReadFoes(Phrase& words, Course& course, bool isBoss) {
  Course::Foe foe{.kind = words.Take(), .isBoss = isBoss};
  const int count = TakeCount(words);
  float distance = kSpawnBehind;
  std::optional<float> lane;
  while (!words.AtEnd()) {
    if (words.TakeIf("ahead")) {
      distance = words.TakeIfNumber().value_or(kSpawnAhead);
    } else if (words.TakeIf("lane")) {
      lane = words.TakeNumber();
    } else if (words.TakeIf("up")) {
      foe.spawn.y = words.TakeNumber();
    } else if (words.TakeIf("tougher")) {
      foe.extraLevels = TakeCount(words);
    } else if (words.TakeIf("from")) {
      foe.firstEntry = TruncateToInt(words.TakeNumber());
    } else {
      // Words are left at this point, so this rejects the unknown one instead of looping on it for
      // ever.
      words.RequireEnd();
    }
  }
  for (int i = 0; i < count; ++i) {
    // With the cursor at 100, three foes get triggers at 100, 104 and 108, and by default appear
    // at 78, 82 and 86.
    foe.trigger = course.ground.End() + kFoeSpacing * float(i);
    foe.spawn.x = foe.trigger + distance;
    // The lane follows the number of foes in the whole course, so the pattern carries on from one
    // beat to the next. Props start theirs afresh with each beat.
    foe.spawn.z = lane.value_or(kFoeLanes[course.foes.size() % kFoeLanes.size()]);
    course.foes.push_back(foe);
  }
}

void ReadProps(Phrase& words, Course& course) {
  const std::string name = words.Take();
  const int count = TakeCount(words);
  for (int i = 0; i < count; ++i) {
    const Vec3 place{course.ground.End() + kPropSpacing * float(i), 0, kPropLanes[i % kPropLanes.size()]};
    course.props.push_back({name, place});
  }
}

void ReadSiege(Phrase& words, Course& course) {
  // The trigger is taken before any ground is laid. From a cursor at 200 the gate stands at 242,
  // and the last 10 units move the cursor on to 252.
  Course::Siege siege{.trigger = course.ground.End(), .seconds = words.TakeNumber()};
  while (!words.AtEnd()) siege.foes.push_back(words.Take());
  course.ground.Flat(kSiegeLength);
  siege.gate = course.ground.End();
  course.ground.Flat(10);
  course.sieges.push_back(siege);
}

// A set piece stands this far beyond its trigger unless told otherwise, so that the player sees it change.
constexpr float kSwitchLead = 24;

void ReadSwitch(Phrase& words, Course& course) {
  Course::Switch change{.piece = words.Take(), .change = words.Take(), .trigger = course.ground.End()};
  if (change.change == "rise") {
    change.amount = words.TakeNumber();
  } else if (change.change != "on" && change.change != "off" && change.change != "loose" &&
             change.change != "spin") {
    throw Failure("\"{}\" is not on, off, loose, spin or rise", change.change);
  }
  // "rise" has already taken its amount, so "ahead" has to come after that number. With the
  // trigger at 100 the piece is expected at 124, or at 130 after "ahead 30".
  change.at = change.trigger + (words.TakeIf("ahead") ? words.TakeNumber() : kSwitchLead);
  course.switches.push_back(change);
}

void AddPiece(Course& course, std::string name, std::string argument = "") {
  course.pieces.push_back({std::move(name), {course.ground.End(), 0, 0}, std::move(argument)});
}

// A piece may stand further on than the cursor, on ground that later beats lay.
void ReadPiece(Phrase& words, Course& course) {
  AddPiece(course, words.Take());
  if (words.TakeIf("ahead")) course.pieces.back().place.x += words.TakeNumber();
}

void ReadSlope(Phrase& words, Course& course, float direction) {
  const float length = words.TakeNumber();
  // Without a height the slope changes by a ninth of its length: "climb 45" rises 5 and "drop 45"
  // falls 5.
  course.ground.Slope(length, direction * words.TakeIfNumber().value_or(length / 9));
}

void ReadHills(Phrase& words, Course& course) {
  const float length = words.TakeNumber();
  course.ground.Hills(length, words.TakeIfNumber().value_or(2));
}

void AddPickup(const char* kind, Phrase& words, Course& course) {
  Course::Pickup pickup{kind, course.ground.End(), words.TakeIfNumber()};
  // The options are tried once each in this order, after the amount. Written in another order,
  // some stay unread and the beat is refused as having words left over.
  if (words.TakeIf("ahead")) pickup.x += words.TakeNumber();
  if (words.TakeIf("back")) pickup.returnsAfter = words.TakeNumber();
  if (words.TakeIf("every")) pickup.restoredEvery = words.TakeNumber();
  course.pickups.push_back(pickup);
}

void ReadBeat(const std::string& beat, Course& course) {
  static const std::map<std::string, void (*)(Phrase&, Course&)> kBeats = {
      {"flat", [](Phrase& w, Course& c) { c.ground.Flat(w.TakeNumber()); }},
      {"hills", ReadHills},
      {"climb", [](Phrase& w, Course& c) { ReadSlope(w, c, 1); }},
      {"drop", [](Phrase& w, Course& c) { ReadSlope(w, c, -1); }},
      {"jump", [](Phrase& w, Course& c) { c.ground.Jump(w.TakeIfNumber().value_or(1.6f)); }},
      {"gap", [](Phrase& w, Course& c) { c.pits.push_back(c.ground.Gap(w.TakeIfNumber().value_or(3))); }},
      {"foe", [](Phrase& w, Course& c) { ReadFoes(w, c, false); }},
      {"boss", [](Phrase& w, Course& c) { ReadFoes(w, c, true); }},
      {"gate", ReadSiege},
      {"switch", ReadSwitch},
      {"fuel", [](Phrase& w, Course& c) { AddPickup("Fuel", w, c); }},
      {"health", [](Phrase& w, Course& c) { AddPickup("Health", w, c); }},
      {"rockets", [](Phrase& w, Course& c) { AddPickup("Rockets", w, c); }},
      {"prop", ReadProps},
      {"piece", ReadPiece},
      {"say", [](Phrase& w, Course& c) { AddPiece(c, "say", w.Take()); }},
      {"weather", [](Phrase& w, Course& c) { AddPiece(c, "weather", w.Take()); }},
      {"clear", [](Phrase& w, Course& c) { AddPiece(c, "clear", w.Take()); }},
      {"friend", [](Phrase&, Course& c) { c.companion = c.ground.End(); }},
      {"stolen", [](Phrase&, Course& c) { c.stolenCar = c.ground.End(); }},
      {"route", [](Phrase&, Course& c) { c.routes.push_back(c.ground.End()); }}};
  Phrase words(beat);
  const auto found = kBeats.find(words.Take());
  if (found == kBeats.end()) throw Failure("unknown beat");
  found->second(words, course);
  words.RequireEnd();
}

}  // namespace

Course Course::FromJson(const Json& track) {
  Course course;
  // The ground begins at 40 - 120 = -80, so this apron brings the cursor to kStart before the
  // first beat.
  course.ground.Flat(kApron);
  for (const Json& line : track.Items()) {
    std::istringstream beats(line.AsString());
    // Skipping blanks first lets a space follow each comma, and makes a trailing comma end the
    // line without yielding an empty beat.
    for (std::string beat; std::getline(beats >> std::ws, beat, ',');) {
      Within(fmt::format("\"{}\"", beat), [&] { ReadBeat(beat, course); });
    }
  }
  // Taken before the closing apron, which lies beyond the finish.
  course.finish = course.ground.End();
  course.ground.Flat(kApron);
  return course;
}

// Widened to double first, so that 0.1f comes out as 0.1 and not with the float's stray digits.
double Tidy(float value) { return std::round(double(value) * 1000) / 1000; }

Json ToJson(Vec3 vector) { return Json::Array{Tidy(vector.x), Tidy(vector.y), Tidy(vector.z)}; }

}  // namespace karvoss
