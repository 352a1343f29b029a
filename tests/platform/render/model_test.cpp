/*
 * Builds models from short JSON texts and checks their volumes, bounds, colours and failure
 * messages. Build looks up included models in a small library held in memory, and Volume tests
 * winding and closure together by adding up signed tetrahedra.
 */
#include "platform/render/model/model.h"

#include <gmock/gmock.h>

#include "platform/log/log.h"

namespace karvoss {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MeshData Build(std::string_view text) {
  // The misspelt key is what makes the second solid of Broken fail, so it has to stay.
  const Json library = Json::Parse(R"({
    "Part": {"colors": {"paint": "#FF0000", "trim": "#0000FF"},
             "solids": [{"box": 1, "color": "paint*0.5"}, {"box": 1, "color": "trim"}]},
    "Broken": {"solids": [{"box": 1}, {"box": 1, "bevle": 1}]},
    "Loop": {"model": "Loop"}})");
  return BuildModel(Json::Parse(text), [&](const std::string& path) { return library.At(path); });
}

// Right only for a closed surface whose faces all look outwards.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift moves the shape away from the origin. A face whose plane passes through the origin
    // adds nothing to the sum and could be missing unnoticed.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]] + 3.f; };
    const Vec3 area = Cross(corner(1) - corner(0), corner(2) - corner(0));
    EXPECT_GE(Dot(area, mesh.normals[mesh.indices[i]]), -1e-6f) << "a triangle faces away from its normal";
    volume += Dot(corner(0), area) / 6;
  }
  return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutwards) {
  // Four sides around a radius of 1 make a square of area 2, so the cylinder holds 2 * 3 = 6, the
  // cone a third of that and the pipe 2 * 8 = 16. The bevel cuts 12 edges of 0.005 * 1.8 and 8
  // corners of 0.001 * 5 / 6 from 8.
  const std::pair<const char*, float> cases[] = {
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": 2, "bevel": 0.1})", 7.8853f},
      {R"({"box": 3, "taper": 0})", 9},
      {R"({"extrude": [[0,0], [3,0], [3,2], [2,2], [2,1], [1,1], [1,2], [0,2]], "depth": 2})", 10},
      {R"({"extrude": [[0,2], [1,2], [1,1], [2,1], [2,2], [3,2], [3,0], [1,0], [0,0]], "depth": 2, "axis": "x"})",
       10},
      {R"({"extrude": [[-2,0], [0,0,1,180,0,2], [2,0], [2,2], [-2,2]], "depth": 1})", 7},
      {R"({"cylinder": [1, 3], "sides": 4, "axis": "z"})", 6},
      {R"({"cylinder": [1, 3, 0], "sides": 4})", 2},
      {R"({"lathe": [[1,0], [1,1], [2,1], [2,0], [1,0]], "sides": 4})", 6},
      {R"({"sphere": 1, "sides": 4})", 4.f / 3},
      {R"({"pipe": [[0,0,0], [4,0,0], [4,4,0]], "radius": 1, "sides": 4})", 16},
      {R"({"box": 1, "at": [2, 2, 2], "mirror": "xz", "scale": [-1, 1, 2]})", 8},
      {R"({"box": 1, "at": [[2, 0], [4, 0]], "repeat": {"count": 3, "around": "z"}})", 6},
  };
  for (const auto& [text, volume] : cases) EXPECT_NEAR(Volume(Build(text)), volume, 0.002f) << text;
}

TEST(Model, ScalesThenTurnsThenMovesThenRepeatsThenMirrors) {
  const Mesh mesh(Build(R"({"box": 1, "scale": [4, 1, 1], "turn": 90, "at": [1, 0, 2],
                            "repeat": {"count": 3, "step": [2, 0]}, "mirror": "z"})"));
  // The turn stands the box's length of 4 along y, hence 2 each way. The move puts x at 0.5 to
  // 1.5, and two more steps of 2 reach 5.5. Mirroring z from 1.5 to 2.5 adds the far side.
  EXPECT_LT(Distance(mesh.LocalBounds().min, {0.5f, -2, -2.5f}), 1e-4f);
  EXPECT_LT(Distance(mesh.LocalBounds().max, {5.5f, 2, 2.5f}), 1e-4f);
}

TEST(Model, AnIncluderRecoloursOnlyWhatItNames) {
  const MeshData mesh = Build(R"({"colors": {"paint": "#FFFFFF", "own": "#00FF00"},
                                  "solids": [{"model": "Part", "colors": {"paint": "own"}}]})");
  // The part's paint becomes the includer's own green, which paint*0.5 halves to 128. The
  // includer's white paint does not leak in. A box has 6 * 4 = 24 vertices.
  EXPECT_EQ(std::ranges::count(mesh.colors, Pixel{0, 128, 0, 255}), 24);
  EXPECT_EQ(std::ranges::count(mesh.colors, Pixel{0, 0, 255, 255}), 24);
}

TEST(Model, FaultsNameTheirSolid) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"solids": [{"model": "Broken"}]})", "solids[0]: Broken: solids[1]"},
      {R"({"model": "Loop"})", "includes itself"},
      {R"({"box": 1, "sphere": 1})", "exactly one of"},
      {R"({"extrude": [[0, 0], [1, 1]], "depth": 1})", "at least 3 points"},
      {R"({"box": 1, "mirror": "w"})", "an axis"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Build(text); }, ThrowsMessage<Failure>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace karvoss
