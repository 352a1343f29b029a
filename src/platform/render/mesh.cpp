/*
 * Keeps mesh data consistent and merges several meshes into one. Mesh::Set validates its input,
 * fills in missing normals, recomputes the bounds and raises the version, in that order.
 * MeshData::Append works on unvalidated lists and keeps the optional ones in step with the
 * vertices. Both take missing normals from AveragedNormals.
 */
#include "platform/render/mesh.h"

#include "platform/log/log.h"
#include "platform/render/gl/gpu_mesh.h"

namespace karvoss {
namespace {

// Each triangle counts the same whatever its size, as its normal is brought to unit length before
// it is added. A vertex that no triangle uses keeps a zero sum, which has no direction, and gets
// kUp.
std::vector<Vec3> AveragedNormals(const MeshData& data) {
  std::vector<Vec3> normals(data.vertices.size(), Vec3{});
  for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const auto corner = [&](int k) { return data.vertices[data.indices[i + k]]; };
    const Vec3 normal = Normalized(Cross(corner(1) - corner(0), corner(2) - corner(0)));
    for (int k = 0; k < 3; ++k) normals[data.indices[i + k]] += normal;
  }
  for (Vec3& normal : normals) normal = normal == Vec3{} ? kUp : Normalized(normal);
  return normals;
}

void Validate(const MeshData& data) {
  const size_t count = data.vertices.size();
  for (size_t size :
       {data.normals.size(), data.uv.size(), data.uv2.size(), data.colors.size(), data.finishes.size()}) {
    if (size != 0 && size != count) throw Failure("a mesh of {} vertices has a list of {}", count, size);
  }
  for (uint32_t index : data.indices) {
    if (index >= count) throw Failure("a mesh of {} vertices has the index {}", count, index);
  }
}

// Joins two lists with an item a vertex, of which either may be missing.
template <class T>
void Join(std::vector<T>& list, size_t count, const std::vector<T>& more, size_t moreCount, T missing) {
  // Pads whichever side lacks the list: 3 vertices without uv joined to 4 with uv give 3 times
  // `missing`, then the 4. If both lack it, the list stays empty, which is also a valid state.
  if (list.empty() && more.empty()) return;
  list.resize(count, missing);
  list.insert(list.end(), more.begin(), more.end());
  list.resize(count + moreCount, missing);
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const size_t first = vertices.size();
  const size_t added = other.vertices.size();
  // Has to come before the vertices and indices of `other` are added, so that only the old
  // triangles are averaged and the new normals follow them.
  if (normals.empty()) normals = AveragedNormals(*this);
  const glm::mat3 turn = NormalMatrix(transform);
  for (Vec3 normal : other.normals.empty() ? AveragedNormals(other) : other.normals) {
    normals.push_back(Normalized(turn * normal));
  }
  for (Vec3 vertex : other.vertices) vertices.emplace_back(transform * Vec4(vertex, 1));

  const bool mirrored = IsMirrored(transform);
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    // A mirroring transform reverses the winding, so 0, 1, 2 is written as 0, 2, 1 to keep the
    // front in front. `first` shifts the indices past the vertices that were here before.
    for (int k : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) indices.push_back(first + other.indices[i + k]);
  }
  Join(uv, first, other.uv, added, Vec2{});
  Join(uv2, first, other.uv2, added, Vec2{});
  Join(colors, first, other.colors, added, Pixel::From(kWhite));
  Join(finishes, first, other.finishes, added, Finish{});
  groundShade = std::max(groundShade, other.groundShade);
}

bool IsMirrored(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

glm::mat3 NormalMatrix(const Mat4& transform) {
  const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
  // The cofactors point the same way as the inverse transpose, and exist at zero scale too.
  const glm::mat3 cofactors(Cross(y, z), Cross(z, x), Cross(x, y));
  // Brings the columns to an average length of 1. At a uniform scale of 2 each cofactor is 4 long,
  // the sum is 12, and 3 / 12 brings 4 back to 1. Mirroring flips the sign of the cofactors, which
  // -3 undoes. When two axes are scaled to zero nothing is left to turn by, hence the identity.
  const float size = Length(cofactors[0]) + Length(cofactors[1]) + Length(cofactors[2]);
  return size > 0 ? cofactors * ((IsMirrored(transform) ? -3 : 3) / size) : glm::mat3(1);
}

Mesh::Mesh(MeshData data) { Set(std::move(data)); }

// Defined here because unique_ptr needs the complete GpuMesh to delete it, and the header only
// declares that type.
Mesh::~Mesh() = default;

void Mesh::Set(MeshData data) {
  // Comes before data_ is touched, so a mesh that gets bad data keeps its old contents.
  Validate(data);
  data_ = std::move(data);
  if (data_.normals.empty()) data_.normals = AveragedNormals(data_);
  bounds_ = {};
  for (Vec3 vertex : data_.vertices) bounds_.Add(vertex);
  ++version_;
}

}  // namespace karvoss
