/*
 * Builds the ground and the scenery of a course as scene nodes. WriteGround takes the profile
 * segment by segment and lays the colliders and the look's strips along each one as a cubic curve.
 * WriteScenery walks each band of props from before the start to the end of the ground, leaving
 * out steep places and pits. One random stream, seeded by the caller, feeds all the bands in turn,
 * so the order of the draws decides where everything stands.
 */
#include "bake/levels/landscape.h"

#include <fmt/format.h>

#include "platform/maths/random.h"

namespace karvoss {
namespace {

constexpr const char* kColliders[] = {"Levels/Ground/Surface", "Levels/Ground/NearRail",
                                      "Levels/Ground/FarRail"};
constexpr float kPieceLength = 1.5f;  // Of the straight pieces that a curved segment is cut into.
constexpr float kSteepestFooting = 0.5f;

// Control points relative to the start of the segment, where WriteGround puts the parent node. The
// inner two lie a third of the length from each end, along the slope there, so segments that share
// a slope join without a kink. From (0, 0) to (9, 3) with slopes 0 and 0.5 they are (3, 0) and (6,
// 1.5), and the 9 units make 6 pieces.
Json CurveOf(const Profile::Segment& segment) {
  const Vec2 span = segment.to - segment.from;
  const float third = span.x / 3;
  const bool isFlat = span.y == 0 && segment.fromSlope == 0 && segment.toSlope == 0;
  return Json::Object{{"p1", ToJson({third, third * segment.fromSlope, 0})},
                      {"p2", ToJson({2 * third, span.y - third * segment.toSlope, 0})},
                      {"p3", ToJson({span, 0})},
                      {"elementNumber", isFlat ? 1 : CeilToInt(span.x / kPieceLength)}};
}

// A strip is the path of a template, or a node.
Json StripAlong(const Json& strip, const Profile::Segment& segment) {
  Json node = strip.IsString() ? Json::Object{{"template", strip}} : strip;
  node.Merge(Json::Object{{"CurveGroundNode", CurveOf(segment)}});
  return node;
}

// A plain number draws nothing from the stream, so turning it into a range shifts all the props
// placed after it.
float Pick(const Json& range, RandomStream& random) {
  return range.IsArray() ? random.Range(range.At(0).AsFloat(), range.At(1).AsFloat()) : range.AsFloat();
}

Json PlaceProp(const Json& band, Vec3 footing, RandomStream& random) {
  const Json::Array& props = band.At("props").Items();
  const std::string& path = props.at(random.Range(0, int(props.size()))).AsString();
  // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path becomes the
  // name.
  Json node = Json::Object{{"name", path.substr(path.rfind('/') + 1)}};
  // A leading @ marks a template; other paths are meshes, drawn with the band's renderer settings.
  if (path.starts_with('@')) {
    node.Set("template", path.substr(1));
  } else {
    node.Set("MeshRenderer", band.Or("renderer", Json::Object{})).Set("mesh", path);
  }
  node.Set("position", ToJson(footing + kUp * Pick(band.Or("y", 0), random)));
  node.Set("rotation", ToJson(kUp * Pick(band.Or("turn", 0), random)));
  node.Set("scale", Tidy(Pick(band.Or("scale", 1), random)));
  return node;
}

void Scatter(const Course& course, const Json& band, RandomStream& random, Json::Array& nodes) {
  band.AllowOnly({"props", "every", "z", "y", "turn", "scale", "renderer"});
  constexpr float kClosest = 0.5f;
  // The floor on the step keeps a spacing of 0 or less from stalling the loop. A place that is
  // skipped still draws its step.
  for (float x = Course::kStart - Course::kApron; x < course.ground.End();
       x += std::max(Pick(band.At("every"), random), kClosest)) {
    // A pit at 50 keeps props out of the stretch between 46 and 54.
    const auto isNear = [x](Vec2 pit) { return std::abs(pit.x - x) < 4; };
    if (std::abs(course.ground.SlopeAt(x)) > kSteepestFooting || std::ranges::any_of(course.pits, isNear))
      continue;
    nodes.push_back(PlaceProp(band, course.OnGround({x, 0, Pick(band.At("z"), random)}), random));
  }
}

}  // namespace

Json WriteGround(const Course& course, const Json& look) {
  Json::Array segments;
  for (const Profile::Segment& segment : course.ground.Segments()) {
    Json::Array strips;
    for (const char* collider : kColliders) strips.push_back(StripAlong(collider, segment));
    for (const Json& strip : look.At("ground").Items()) strips.push_back(StripAlong(strip, segment));
    segments.push_back(Json::Object{{"name", fmt::format("Segment{}", segments.size())},
                                    {"position", ToJson({segment.from, 0})},
                                    {"children", strips}});
  }
  // The ground names itself as what the cars' spots of shadow fall on.
  const Json::Object shadows{{"root", "."}};
  return Json::Object{{"name", "Ground"},
                      {"layer", "Ground"},
                      {"MANShadowProjectionManager", shadows},
                      {"children", segments}};
}

Json WriteScenery(const Course& course, const Json& look, uint64_t seed) {
  RandomStream random(seed);
  Json::Array nodes;
  for (const Json& band : look.At("scatter").Items()) Scatter(course, band, random, nodes);
  // Drawn after the usual bands, so adding dressing to a look leaves its other props where they
  // were.
  if (const Json* dressing = look.Find("dressing")) {
    Json::Array dressed;
    for (const Json& band : dressing->Items()) Scatter(course, band, random, dressed);
    nodes.push_back(Json::Object{{"name", kEventDressing}, {"active", false}, {"children", dressed}});
  }
  return Json::Object{{"name", "Scenery"}, {"children", nodes}};
}

}  // namespace karvoss
