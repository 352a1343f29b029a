/*
 * Builds a mesh from a tree of JSON solids. AddSolid is the heart of the recursion: it checks a
 * solid, works out the style it inherits, reads its body and appends one copy for each placement.
 * A body is a group or an included model, both of which lead back to AddSolid, or a shape that is
 * read, deformed and painted in that order. Faces gather in the coordinates of the enclosing solid
 * and become a mesh at the very end.
 */
#include "platform/render/model/model.h"

#include <map>

#include "platform/log/log.h"
#include "platform/maths/rotation.h"
#include "platform/render/model/faces.h"
#include "platform/render/model/placement.h"

namespace karvoss {
namespace {

constexpr int kDeepestInclude = 16;
constexpr double kGroundShade = 0.25;
constexpr std::array kKinds{"solids", "model",   "box",  "sphere", "cylinder",
                            "lathe",  "extrude", "pipe", "hills"};

// What a solid takes from those it lies within.
struct Inherited {
  const ModelSource* source = nullptr;
  int includeDepth = 0;
  std::map<std::string, Color, std::less<>> colors;
  Color color = kWhite;
  float glow = 0;
  float gloss = 0;
  float vary = 0;

  // With "wood" among the colours, "wood*0.5" splits into the name and "*0.5", and wood is
  // multiplied by what Color::Parse makes of "#FFFFFF*0.5". Text that starts with no known name
  // goes to Color::Parse whole.
  Color Resolve(const Json& json) const {
    if (!json.IsString()) return Color::FromJson(json);
    const std::string& text = json.AsString();
    // Without a "*" or "/" the search gives npos, which substr would reject as a start; the size
    // gives an empty rest instead.
    const size_t nameEnd = std::min(text.find_first_of("*/"), text.size());
    const auto own = colors.find(text.substr(0, nameEnd));
    return own == colors.end() ? Color::Parse(text)
                               : own->second * Color::Parse("#FFFFFF" + text.substr(nameEnd));
  }
};

// `outer` is a copy, so changes reach this solid and those within it but not its neighbours. The
// named colours are read first so that "color" can use a name defined beside it.
Inherited Inherit(Inherited outer, const Json& solid) {
  if (const Json* colors = solid.Find("colors")) {
    // Beside an include they recolour it; elsewhere they are defaults, which the includer's win over.
    const bool recolours = solid.Find("model");
    for (const auto& [name, value] : colors->Members()) {
      if (recolours || !outer.colors.contains(name)) outer.colors[name] = outer.Resolve(value);
    }
  }
  if (const Json* color = solid.Find("color")) outer.color = outer.Resolve(*color);
  outer.glow = solid.Or("glow", outer.glow).AsFloat();
  outer.gloss = solid.Or("gloss", outer.gloss).AsFloat();
  outer.vary = solid.Or("vary", outer.vary).AsFloat();
  return outer;
}

template <class Change>
void ForEachCorner(Shape& shape, Change change) {
  for (Polygon& face : shape) std::ranges::for_each(face, change);
}

// Lays a shape that was built along `built` along the solid's "axis".
Shape AlongAxis(Shape shape, const Json& solid, int built) {
  const Json* axis = solid.Find("axis");
  if (!axis) return shape;
  const glm::mat3 axes(1);
  // The columns of the identity are the unit axes. A cylinder is built along 1, so an "axis" of
  // "x" turns y onto x.
  const Quat turn = FromToRotation(axes[built], axes[ReadAxis(axis->AsString()[0])]);
  ForEachCorner(shape, [&](Vec3& corner) { corner = turn * corner; });
  return shape;
}

// CheckMembers has made sure that there is exactly one kind, and ReadBody has dealt with "solids"
// and "model", so what falls through to the end is "hills".
Shape ReadShape(const Json& solid) {
  const float bevel = solid.Or("bevel", 0).AsFloat();
  const auto sides = [&](int usual) { return solid.Or("sides", usual).AsInt(); };
  if (const Json* size = solid.Find("box")) return Box(ReadVector(*size, 1), bevel);
  if (const Json* radii = solid.Find("sphere")) return Sphere(ReadVector(*radii, 1), sides(8));
  if (const Json* profile = solid.Find("lathe")) {
    return AlongAxis(Lathe(ReadOutline(*profile), sides(10)), solid, 1);
  }
  if (const Json* outline = solid.Find("extrude")) {
    return AlongAxis(Extrusion(ReadOutline(*outline), solid.At("depth").AsFloat(), bevel), solid, 2);
  }
  if (const Json* numbers = solid.Find("cylinder")) {
    // With two numbers the first also serves as the third: [0.5, 2] is read as 0.5, 2, 0.5.
    const Vec3 size = ReadVector(*numbers, numbers->At(0).AsFloat());
    return AlongAxis(Cylinder(size.x, size.y, size.z, sides(10), bevel), solid, 1);
  }
  if (const Json* points = solid.Find("pipe")) {
    std::vector<Vec3> path;
    for (const Json& point : points->Items()) path.push_back(ReadVector(point));
    return Pipe(path, solid.At("radius").AsFloat(), sides(6));
  }
  const Vec3 size = ReadVector(solid.At("hills"), 1);
  // Without a "cell" it is a sixth of the depth, so 5 for a z of 30.
  return Hills(size, solid.Or("cell", size.z / 6).AsFloat(), solid.Or("seed", 0).AsInt());
}

Bounds BoundsOf(Shape& shape) {
  Bounds bounds;
  ForEachCorner(shape, [&](Vec3 corner) { bounds.Add(corner); });
  return bounds;
}

void Deform(Shape& shape, const Json& solid) {
  if (const Json* taper = solid.Find("taper")) {
    const Vec3 top = ReadVector(*taper);
    const Bounds bounds = BoundsOf(shape);
    // Scales x and z about the centre, by 1 at the bottom and by the taper at the top. With a
    // taper of 0.5, a corner halfway up is scaled by 0.75, so one 2 units from the centre moves to
    // 1.5. The outer interpolation is unclamped because a taper above 1 has to push corners
    // outwards.
    ForEachCorner(shape, [&](Vec3& corner) {
      const float height = InverseLerp(bounds.min.y, bounds.max.y, corner.y);
      corner.x = LerpUnclamped(bounds.Centre().x, corner.x, Lerp(1.f, top.x, height));
      corner.z = LerpUnclamped(bounds.Centre().z, corner.z, Lerp(1.f, top.y, height));
    });
  }
  if (const Json* rough = solid.Find("rough")) {
    const Vec3 reach = ReadVector(*rough);
    const int seed = solid.Or("seed", 0).AsInt();
    // The noise is looked up by position and seed, so that faces which meet in a corner move it
    // alike and stay joined. Roughening after the taper keeps its reach the same at every height.
    ForEachCorner(shape, [&](Vec3& corner) { corner += NoiseAt(corner, seed) * reach; });
  }
}

Faces Paint(Shape shape, const Json& solid, const Inherited& style) {
  const Bounds bounds = BoundsOf(shape);
  // Without a "top" both ends of the gradient are the same, which leaves the solid in one colour.
  const Color top = solid.Find("top") ? style.Resolve(solid.At("top")) : style.color;
  Faces faces;
  for (Polygon& corners : shape) {
    // One brightness serves the whole face, looked up by the sum of its first three corners, so a
    // face needs at least three. A `vary` of 0 leaves it at 1.
    const float brightness = 1 + style.vary * NoiseAt(corners[0] + corners[1] + corners[2], 0).x;
    std::vector<Pixel> colors;
    for (Vec3 corner : corners) {
      const Color color = Lerp(style.color, top, InverseLerp(bounds.min.y, bounds.max.y, corner.y));
      colors.push_back(Pixel::From(color.Brightened(brightness)));
    }
    faces.push_back(
        {std::move(corners), std::move(colors), {Pixel::Byte(style.glow), Pixel::Byte(style.gloss)}});
  }
  return faces;
}

int CountKinds(const Json& solid) {
  return std::ranges::count_if(kKinds, [&](const char* kind) { return solid.Find(kind) != nullptr; });
}

void CheckMembers(const Json& solid) {
  solid.AllowOnly({"solids", "model", "box",    "sphere", "cylinder", "lathe", "extrude", "pipe",
                   "hills",  "depth", "radius", "cell",   "sides",    "bevel", "axis",    "taper",
                   "rough",  "seed",  "color",  "top",    "colors",   "glow",  "gloss",   "vary",
                   "shade",  "at",    "turn",   "scale",  "repeat",   "mirror"});
  if (CountKinds(solid) != 1) throw Failure("a solid has exactly one of: {}", fmt::join(kKinds, ", "));
}

// Declared early because groups and includes call back into it.
void AddSolid(Faces& faces, const Json& solid, const Inherited& outer);

Faces ReadGroup(const Json& solids, const Inherited& style) {
  Faces faces;
  for (size_t i = 0; i < solids.Items().size(); ++i) {
    try {
      AddSolid(faces, solids.At(i), style);
    } catch (const Failure& failure) {
      // Each level puts its own position in front, so a nested failure reads like a path:
      // "solids[2]: solids[0]: ...".
      throw Failure("solids[{}]: {}", i, failure.what());
    }
  }
  return faces;
}

Faces ReadInclude(const std::string& path, Inherited style) {
  // `style` is a copy, so this counts how deep the includes nest and not how many there are.
  // Sixteen levels pass; a seventeenth is taken for a cycle.
  if (++style.includeDepth > kDeepestInclude) throw Failure("the model {} includes itself", path);
  Faces faces;
  try {
    AddSolid(faces, (*style.source)(path), style);
  } catch (const Failure& failure) {
    throw Failure("{}: {}", path, failure.what());
  }
  return faces;
}

Faces ReadBody(const Json& solid, const Inherited& style) {
  if (const Json* solids = solid.Find("solids")) return ReadGroup(*solids, style);
  if (const Json* path = solid.Find("model")) return ReadInclude(path->AsString(), style);
  Shape shape = ReadShape(solid);
  Deform(shape, solid);
  return Paint(std::move(shape), solid, style);
}

void AddSolid(Faces& faces, const Json& solid, const Inherited& outer) {
  CheckMembers(solid);
  const Faces body = ReadBody(solid, Inherit(outer, solid));
  // The body is built once and then copied. Inner placements are already in it, so they apply
  // before the outer ones: a group repeated 3 times around a solid repeated 4 times gives 12
  // copies.
  for (const Mat4& placement : ReadPlacements(solid)) AddTransformed(faces, body, placement);
}

// A model that only recolours or moves another is shaded like it.
float ReadShade(const Json& model, const ModelSource& source) {
  // A "shade" beside the include wins; otherwise the search goes down the chain of includes to the
  // first model that has one or includes nothing.
  if (!model.Find("shade") && model.Find("model"))
    return ReadShade(source(model.At("model").AsString()), source);
  return model.Or("shade", kGroundShade).AsFloat();
}

}  // namespace

// More than one kind still counts as a model here; AddSolid is what rejects it.
bool IsModel(const Json& json) { return CountKinds(json) > 0 && !json.Find("type"); }

MeshData BuildModel(const Json& model, const ModelSource& source) {
  Faces faces;
  AddSolid(faces, model, {&source});
  MeshData mesh = ToMeshData(faces);
  // ReadShade follows includes without a limit, so it has to run after AddSolid, which has then
  // thrown if they go in a circle.
  mesh.groundShade = ReadShade(model, source);
  return mesh;
}

}  // namespace karvoss
