// The texture coordinates of a segment's mesh, for each texture style.
#include "mission/terrain/ground_mesh.h"

namespace karvoss::Norvane::Terrain {
namespace {

using TextureStyle = CurveGroundNode::TextureStyle;

// Works out the coordinates of one vertex at a time from its place in its column, which is index %
// stride_. It holds the vertices by reference, so none may be added while it is in use.
class Mapping {
 public:
  Mapping(const CurveGroundNode& segment, Vec2 textureSize, const std::vector<Vec3>& vertices)
      : segment_(segment),
        size_(textureSize),
        vertices_(vertices),
        origin_(segment.node->Position()),
        stride_(ColumnStride(segment)) {}

  Vec2 First(size_t index) const {
    const Vec3 vertex = vertices_[index];
    // An odd vertex is on the lower edge, or on the upper back one where a mesh with depth has no
    // front face. Columns of three occur with the B3D styles alone, which do not use this value.
    const float lowerEdge = index % 2 == 0 ? 0.f : -1.f;
    switch (segment_.textureStyle) {
      case TextureStyle::FIXED_WIDTH:
        return {Shifted(vertex).x / WidthFor(segment_.segmentHeight), lowerEdge};
      case TextureStyle::STRETCH:
        return {segment_.textureRepeatWidth * ShareOfSpan(vertex.x),
                lowerEdge * segment_.textureRepeatHeight};
      case TextureStyle::CONSTANT:
        return Shifted(vertex) / Vec2(WidthFor(segment_.textureRepeatHeight), segment_.textureRepeatHeight);
      case TextureStyle::B3D: return OverTheWorld(index);
      case TextureStyle::B3DCONSTANT:
        // With 11 columns of 2 vertices, u goes from 0 to 20/22 here, while Second divides by 20
        // and reaches 1.
        return {ColumnStart(index) / float(vertices_.size()), AcrossColumn(index)};
    }
    return {};
  }

  // Only B3D has a second channel, which runs once along the segment.
  Vec2 Second(size_t index) const {
    const bool isBareFront = index % stride_ == 0 && !segment_.showedges;
    // Needs at least two columns, or the divisor is 0; calculateMesh takes no fewer than two
    // samples.
    return {ColumnStart(index) / float(vertices_.size() - stride_), isBareFront ? 1 : AcrossColumn(index)};
  }

 private:
  // Keeps the texture's proportions: 512 by 256 pixels at a height of 10 units gives a width of
  // 20.
  float WidthFor(float height) const { return size_.x / size_.y * height; }
  float ColumnStart(size_t index) const { return float(index - index % stride_); }

  Vec2 Shifted(Vec3 vertex) const {
    // The remainder keeps its sign: with 512 pixels, a node at x 1000 adds 488 and one at -1000
    // adds -488.
    return {vertex.x + std::fmod(origin_.x, size_.x), vertex.y + std::fmod(origin_.y, size_.y)};
  }

  float ShareOfSpan(float x) const {
    const float span = std::abs(segment_.p3.x - segment_.p0.x);
    // A curve that ends left of its start gives negative shares, and one without width gives 0.
    return span > 0 ? (x - segment_.p0.x) / span : 0;
  }

  float AcrossColumn(size_t index) const {
    const float values[] = {segment_.UVMappingR, 0, segment_.twoSided ? segment_.UVMappingL : 1, 1};
    return values[index % stride_];
  }

  Vec2 OverTheWorld(size_t index) const {
    const float width = WidthFor(segment_.segmentHeight);
    const size_t row = index % stride_;
    const float slices = float(segment_.countChild == 0 ? 1 : segment_.countChild);
    const float byDepth = (vertices_[index].z + std::fmod(origin_.z, size_.x / slices)) / width;
    // The x of the column's first vertex serves the whole column, so u stays the same where the
    // depth runs askew.
    return {(vertices_[index - row].x + origin_.x) / width,
            row == 1 || !segment_.showedges ? byDepth : AcrossColumn(index)};
  }

  const CurveGroundNode& segment_;
  Vec2 size_;
  const std::vector<Vec3>& vertices_;
  Vec3 origin_;
  size_t stride_;
};

}  // namespace

// Appends one entry per vertex, so mesh.uv must come in empty for the indices to match.
void MapGroundTexture(const CurveGroundNode& segment, Vec2 textureSize, MeshData& mesh) {
  const Mapping mapping(segment, textureSize, mesh.vertices);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    mesh.uv.push_back(mapping.First(i));
    if (segment.textureStyle == TextureStyle::B3D) mesh.uv2.push_back(mapping.Second(i));
  }
}

}  // namespace karvoss::Norvane::Terrain
