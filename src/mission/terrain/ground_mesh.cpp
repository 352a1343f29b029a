/*
 * Builds the vertices and triangles of a segment from its two sampled edges. For each sample
 * AddColumn writes a column of two to four vertices, and JoinColumns then ties neighbouring
 * columns together by index arithmetic. ColumnStride, AddColumn, JoinColumns and the texture
 * mapping must agree on the number and order of vertices in a column, so a change to one needs the
 * others.
 */
#include "mission/terrain/ground_mesh.h"

namespace karvoss::Norvane::Terrain {
namespace {

// Distances from the curve, in units along DepthDirection.
struct Depths {
  float front = 0;
  float back = 0;
};

Depths DepthsOf(const CurveGroundNode& segment) {
  const float whole = segment.textureRepeatZ;
  if (!segment.isExpChild || segment.countChild == 0) return {0, whole};
  const float first = whole * segment.coefToDepths;
  if (segment.indexChild == 0) return {0, first};
  if (segment.startDepthsCoef > 0 || segment.finishDepthsCoef > 0) {
    return {whole * segment.startDepthsCoef, whole * segment.finishDepthsCoef};
  }
  // With a depth of 10, a first share of 0.4 and 3 slices, slice 0 spans 0 to 4, the step is (10 -
  // 4) / 2 = 3, and slices 1 and 2 span 4 to 7 and 7 to 10.
  const float step = (whole - first) / float(segment.countChild == 1 ? 1 : segment.countChild - 1);
  return {first + step * float(segment.indexChild - 1), first + step * float(segment.indexChild)};
}

// Level, and square to the curve.
Vec3 DepthDirection(const std::vector<Vec3>& curve, size_t column) {
  if (curve.size() < 2) return kForward;
  // The last column reuses the direction of the last piece.
  const size_t next = std::min(column + 1, curve.size() - 1);
  return Normalized(Cross(curve[next] - curve[next - 1], kUp));
}

void AddColumn(const CurveGroundNode& segment, size_t column, std::vector<Vec3>& vertices) {
  const Vec3 origin = segment.node->Position() + kForward * segment.ZOffset;
  const Vec3 upper = segment.physicsVertices[column] - origin;
  // at() throws if the lower edge has fewer samples than the upper one.
  const Vec3 lower = segment.groundVertices.at(column) - origin;
  if (!segment.HasDepth()) return void(vertices.insert(vertices.end(), {upper, lower}));

  const Vec3 away = DepthDirection(segment.physicsVertices, column);
  const Depths depths = DepthsOf(segment);
  vertices.push_back(upper + away * depths.front);
  if (segment.showedges) vertices.push_back(lower + away * depths.front);
  vertices.push_back(upper + away * depths.back);
  if (segment.showedges && segment.twoSided) vertices.push_back(lower + away * depths.back);
}

// The faces between the columns that begin at the vertices a and b.
void JoinColumns(const CurveGroundNode& segment, uint32_t a, uint32_t b, std::vector<uint32_t>& indices) {
  const auto add = [&](std::initializer_list<uint32_t> triangles) {
    indices.insert(indices.end(), triangles);
  };
  // Here a + 1 is the upper back vertex, not a lower one, so the winding is the reverse of the
  // front face below.
  if (segment.HasDepth() && !segment.showedges) return add({a, a + 1, b + 1, a, b + 1, b});
  add({a, b + 1, a + 1, a, b, b + 1});
  if (!segment.HasDepth()) return;
  add({a, a + 2, b, a + 2, b + 2, b});
  if (segment.twoSided) add({a + 3, b + 2, a + 2, a + 3, b + 3, b + 2});
}

}  // namespace

uint32_t ColumnStride(const CurveGroundNode& segment) {
  if (!segment.HasDepth() || !segment.showedges) return 2;
  return segment.twoSided ? 4 : 3;
}

MeshData BuildGroundMesh(const CurveGroundNode& segment) {
  MeshData mesh;
  for (size_t column = 0; column < segment.physicsVertices.size(); ++column)
    AddColumn(segment, column, mesh.vertices);
  const uint32_t stride = ColumnStride(segment);
  const auto count = uint32_t(mesh.vertices.size());
  // Eleven columns of two make 22 vertices and ten joins, the last from 18 to 20. Adding the
  // stride, not subtracting it from count, keeps an empty mesh from wrapping round.
  for (uint32_t first = 0; first + stride < count; first += stride) {
    JoinColumns(segment, first, first + stride, mesh.indices);
  }
  // The caps need all four corners of a column. They are wound in opposite directions, since they
  // face opposite ways.
  if (stride == 4 && segment.closeGround && count > 0) {
    mesh.indices.insert(mesh.indices.end(),
                        {0, 1, 2, 2, 1, 3, count - 4, count - 2, count - 3, count - 2, count - 1, count - 3});
  }
  return mesh;
}

}  // namespace karvoss::Norvane::Terrain
