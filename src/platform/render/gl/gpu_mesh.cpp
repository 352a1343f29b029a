/*
 * Keeps a mesh's vertices and indices on the GPU and draws them. Draw creates the GPU side on
 * first use, uploads again when the mesh's version or the context has changed, and sends all the
 * indices through the Device.
 */
#include "platform/render/gl/gpu_mesh.h"

#include "platform/render/gl/device.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_draw.h"

namespace karvoss {
namespace {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Pixel color;
  Finish finish;
};

// Every vertex needs a normal, while absent texture coordinates, colours and finishes become zero,
// white and the default.
std::vector<Vertex> Interleave(const MeshData& data) {
  std::vector<Vertex> vertices;
  vertices.reserve(data.vertices.size());
  for (size_t i = 0; i < data.vertices.size(); ++i) {
    vertices.push_back({data.vertices[i], data.normals[i], data.uv.empty() ? Vec2{} : data.uv[i],
                        data.colors.empty() ? Pixel::From(kWhite) : data.colors[i],
                        data.finishes.empty() ? Finish{} : data.finishes[i]});
  }
  return vertices;
}

}  // namespace

void SetFacing(const MeshDraw& draw) {
  GlSwitch(GL_CULL_FACE, !draw.material->twoSided);
  // Front faces wind clockwise; a pose that mirrors, such as a scale of -1 along one axis,
  // reverses that.
  glFrontFace(IsMirrored(draw.toWorld) ? GL_CCW : GL_CW);
}

void GpuMesh::Draw(const Mesh& mesh) {
  if (!mesh.gpu_) mesh.gpu_ = std::make_unique<GpuMesh>();
  GpuMesh& gpu = *mesh.gpu_;
  if (!gpu.layout_ || gpu.version_ != mesh.Version()) gpu.Upload(mesh);
  glBindVertexArray(gpu.layout_.Name());
  Device::Current().DrawTriangles(0, mesh.Indices().size());
}

void GpuMesh::Upload(const Mesh& mesh) {
  version_ = mesh.Version();
  // The three are made together, so `layout_` answers for all of them.
  if (!layout_) {
    layout_ = GlObject::NewVertexArray();
    vertices_ = GlObject::NewBuffer();
    indices_ = GlObject::NewBuffer();
  }
  // The vertex array records the index buffer, and for each input the vertex buffer bound at that
  // moment, so it must be bound first.
  glBindVertexArray(layout_.Name());
  GlFill(GL_ARRAY_BUFFER, vertices_, Interleave(mesh.Data()), GL_STATIC_DRAW);
  GlFill(GL_ELEMENT_ARRAY_BUFFER, indices_, mesh.Indices(), GL_STATIC_DRAW);
  GlVertexInput(kPositionInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  GlVertexInput(kNormalInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  GlVertexInput(kUvInput, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  GlVertexInput(kColorInput, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  GlVertexInput(kFinishInput, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, finish));
}

}  // namespace karvoss
