// A segment's mesh is a row of columns, one for each sample of its curve. A flat column is an upper and a
// lower vertex. One with depth is upper front, lower front, upper back and lower back, less what no face
// needs.
#pragma once

#include "mission/terrain/curve_ground_node.h"
#include "platform/render/mesh.h"

namespace karvoss::Norvane::Terrain {

// Vertices in a column.
uint32_t ColumnStride(const CurveGroundNode& segment);

// From the segment's sampled edges, relative to its node.
MeshData BuildGroundMesh(const CurveGroundNode& segment);

// Adds the texture coordinates for a texture of that many pixels.
void MapGroundTexture(const CurveGroundNode& segment, Vec2 textureSize, MeshData& mesh);

}  // namespace karvoss::Norvane::Terrain
