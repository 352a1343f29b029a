/*
 * Turns loose painted faces into the vertex and index lists of a mesh. ToMeshData orders the faces
 * by depth and hands them to AddFace, which shares the corners within a plane face and splits a
 * bent one into facets. No vertex is shared between faces, so each keeps its own normal and
 * colours.
 */
#include "platform/render/model/faces.h"

namespace karvoss {
namespace {

// As a share of the face's size.
constexpr float kFlatness = 0.004f;

// The area must not be zero, as this divides by its length; both callers drop such faces first.
Vec3 Direction(Vec3 areaNormal) { return areaNormal / Length(areaNormal); }

bool IsPlane(const Polygon& corners, Vec3 normal) {
  return std::ranges::all_of(corners, [&](Vec3 corner) {
    // The tolerance grows with the distance from the first corner: one 10 units away may lie 0.04
    // off the plane. `normal` must have unit length for this to hold.
    return std::abs(Dot(corner - corners[0], normal)) <= kFlatness * Distance(corner, corners[0]);
  });
}

// Seen along the axis nearest to its normal.
Outline Flattened(const Polygon& corners, Vec3 normal) {
  // Leaving out the largest part of the normal keeps the outline from collapsing to a line. A
  // normal of (0.1, -0.9, 0.2) drops y and keeps z and x. The result may run either way round,
  // which Triangulate allows for.
  const Vec3 size = glm::abs(normal);
  const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
  Outline outline;
  for (Vec3 corner : corners) outline.emplace_back(corner[(axis + 1) % 3], corner[(axis + 2) % 3]);
  return outline;
}

void AddVertex(MeshData& mesh, const Face& face, int corner, Vec3 normal) {
  mesh.vertices.push_back(face.corners[corner]);
  mesh.normals.push_back(normal);
  mesh.colors.push_back(face.colors[corner]);
  mesh.finishes.push_back(face.finish);
}

void AddFacet(MeshData& mesh, const Face& face, std::array<int, 3> triangle) {
  const Vec3 area =
      AreaNormal({face.corners[triangle[0]], face.corners[triangle[1]], face.corners[triangle[2]]});
  if (LengthSquared(area) == 0) return;
  for (int corner : triangle) {
    // Facets get vertices of their own, since two that meet at a corner have different normals
    // there.
    mesh.indices.push_back(mesh.vertices.size());
    AddVertex(mesh, face, corner, Direction(area));
  }
}

void AddFace(MeshData& mesh, const Face& face) {
  const Vec3 area = AreaNormal(face.corners);
  if (LengthSquared(area) == 0) return;
  const Vec3 normal = Direction(area);
  const auto triangles = Triangulate(Flattened(face.corners, normal));
  if (!IsPlane(face.corners, normal)) {
    for (const auto& triangle : triangles) AddFacet(mesh, face, triangle);
    return;
  }
  for (const auto& triangle : triangles) {
    // The indices are written before the vertices, while the size is still the number of this
    // face's first corner: with 8 vertices present, the triangle 0, 1, 2 becomes 8, 9, 10.
    for (int corner : triangle) mesh.indices.push_back(mesh.vertices.size() + corner);
  }
  for (int corner = 0; corner < std::ssize(face.corners); ++corner) AddVertex(mesh, face, corner, normal);
}

// Cameras mostly look along +z. Faces drawn in that order hide the later ones before those
// are shaded, which halves the cost of layered scenery on a software renderer.
std::vector<const Face*> NearestFirst(const Faces& faces) {
  std::vector<std::pair<float, const Face*>> byDepth;
  for (const Face& face : faces) {
    float farthest = -kInfinity;
    for (Vec3 corner : face.corners) farthest = std::max(farthest, corner.z);
    byDepth.emplace_back(farthest, &face);
  }
  // Equal depths are ordered by pointer, and as these point into one vector, such faces keep their
  // order.
  std::ranges::sort(byDepth);
  std::vector<const Face*> sorted;
  for (const auto& [depth, face] : byDepth) sorted.push_back(face);
  return sorted;
}

}  // namespace

void AddTransformed(Faces& to, const Faces& from, const Mat4& transform) {
  const bool mirrored = IsMirrored(transform);
  for (Face face : from) {
    for (Vec3& corner : face.corners) corner = transform * Vec4(corner, 1);
    if (mirrored) {
      // Mirroring turns the winding round, and reversing the corners turns it back. The colours
      // are reversed with them so that each stays with its corner.
      std::ranges::reverse(face.corners);
      std::ranges::reverse(face.colors);
    }
    to.push_back(std::move(face));
  }
}

MeshData ToMeshData(const Faces& faces) {
  MeshData mesh;
  for (const Face* face : NearestFirst(faces)) AddFace(mesh, *face);
  return mesh;
}

}  // namespace karvoss
