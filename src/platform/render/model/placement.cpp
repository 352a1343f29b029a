/*
 * Works out where the copies of a solid go, as one matrix for each. ReadPlacements reads the pose
 * that all copies share, runs the repeat once for each place, and mirrors the whole set last. The
 * random parts come from a seeded stream, so the order in which numbers are drawn is part of how a
 * model looks.
 */
#include "platform/render/model/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/maths/random.h"
#include "platform/maths/rotation.h"

namespace karvoss {
namespace {

constexpr int kMostCopies = 2000;
const Mat4 kUnmoved{1};

std::vector<Vec3> ReadPlaces(const Json& solid) {
  const Json* at = solid.Find("at");
  if (!at) return {Vec3{}};
  // A first item that is a number makes this a single place, as in [1, 2]; a list of places starts
  // with an array. An empty list also goes to ReadVector, which throws.
  if (at->Items().empty() || !at->At(0).IsArray()) return {ReadVector(*at)};
  std::vector<Vec3> places;
  for (const Json& place : at->Items()) places.push_back(ReadVector(place));
  return places;
}

Vec3 Within(RandomStream& random, Vec3 reach) {
  // Draws three numbers even where the reach is 0, so giving a repeat some jitter does not change
  // the spin its copies get.
  return reach * Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
}

// The turn about the parent's origin that takes the first copy of a ring to this one.
Mat4 RingTurn(const Json& repeat, int index, int count) {
  const Json* around = repeat.Find("around");
  if (!around) return kUnmoved;
  Vec3 axis{};
  axis[ReadAxis(around->AsString()[0])] = 1;
  // Without an "angle" the copies share out the full circle: 6 of them stand 60 degrees apart, and
  // the first is not turned.
  return glm::mat4_cast(AngleAxis(index * repeat.Or("angle", 360.0 / count).AsFloat(), axis));
}

void AddRepeats(std::vector<Mat4>& placements, const Json& repeat, Vec3 place, const Mat4& pose) {
  repeat.AllowOnly({"count", "step", "around", "angle", "jitter", "spin", "grow", "seed"});
  const int count = repeat.At("count").AsInt();
  // Also keeps RingTurn from dividing by zero. The limit holds for each place separately.
  if (count < 1 || count > kMostCopies) throw Failure("a repeat's count is 1 to {}", kMostCopies);
  const Vec3 step = ReadVector(repeat.Or("step", 0));
  const Vec3 jitter = ReadVector(repeat.Or("jitter", 0));
  const Vec3 spin = ReadVector(repeat.Or("spin", 0));
  const Vec3 grow = ReadVector(repeat.Or("grow", 1));
  // The size differs from place to place, so each gets its own series: with a count of 5, the
  // second place starts from the seed plus 5.
  RandomStream random(repeat.Or("seed", 0).AsInt() + placements.size());
  for (int i = 0; i < count; ++i) {
    // Jitter, spin and growth must be drawn in this order; swapping these lines would change every
    // model that uses them.
    const Mat4 moved =
        glm::translate(kUnmoved, place + step * static_cast<float>(i) + Within(random, jitter));
    const Mat4 spun = glm::mat4_cast(FromEuler(Within(random, spin)));
    // Two numbers are the ends of a range; a single one, such as the default 1, is both ends at
    // once.
    const Mat4 grown = glm::scale(kUnmoved, Vec3(random.Range(grow.x, grow.y)));
    // Applies from right to left: the solid is posed, grown and spun about its own origin, then
    // moved, and the ring turns it last. A place of [2, 0, 0] around "y" therefore puts the copies
    // on a circle of radius 2.
    placements.push_back(RingTurn(repeat, i, count) * moved * spun * grown * pose);
  }
}

void AddMirrored(std::vector<Mat4>& placements, int axis) {
  Mat4 flip = kUnmoved;
  flip[axis][axis] = -1;
  // The count is taken before the loop, as the list grows within it. Each call doubles the list,
  // so a mirror of "xz" makes four copies out of one.
  for (size_t i = 0, count = placements.size(); i < count; ++i) placements.push_back(flip * placements[i]);
}

}  // namespace

Vec3 ReadVector(const Json& json, float missingZ) {
  if (json.IsNumber()) return Vec3(json.AsFloat());
  const size_t count = json.Items().size();
  if (count != 2 && count != 3) throw Failure("expected 2 or 3 numbers, found {}", json.Dump());
  return {json.At(0).AsFloat(), json.At(1).AsFloat(), count == 3 ? json.At(2).AsFloat() : missingZ};
}

int ReadAxis(char name) {
  if (name < 'x' || name > 'z') throw Failure("an axis is \"x\", \"y\" or \"z\"");
  // The three letters follow one another, which gives 0, 1 and 2, ready to index a vector.
  return name - 'x';
}

std::vector<Mat4> ReadPlacements(const Json& solid) {
  const Json turn = solid.Or("turn", 0);
  // A plain number turns about the forward axis alone, where ReadVector would have given it to all
  // three.
  const Vec3 degrees = turn.IsNumber() ? kForward * turn.AsFloat() : ReadVector(turn);
  // The scale works before the turn, along the solid's own axes. Two numbers leave z as it is: [2,
  // 3] is read as 2, 3, 1.
  const Mat4 pose = glm::scale(glm::mat4_cast(FromEuler(degrees)), ReadVector(solid.Or("scale", 1), 1));

  std::vector<Mat4> placements;
  // A solid without a "repeat" is one repeated once, so that both take the same path.
  const Json repeat = solid.Or("repeat", Json::Object{{"count", 1}});
  for (Vec3 place : ReadPlaces(solid)) AddRepeats(placements, repeat, place, pose);
  if (const Json* mirror = solid.Find("mirror")) {
    // Comes after all places are known, so copies are mirrored across the parent's origin and not
    // across their own.
    for (char axis : mirror->AsString()) AddMirrored(placements, ReadAxis(axis));
  }
  return placements;
}

}  // namespace karvoss
