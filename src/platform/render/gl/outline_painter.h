#pragma once

#include <span>
#include <vector>

#include "platform/render/gl/program.h"
#include "platform/render/gl/shadow_map.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/view.h"

namespace karvoss {

class Material;

// The bit of the stencil that a mesh marks as it is drawn, so that the line of its kind is drawn around it
// and nowhere on it: 1 for a line that shows through what stands in front, 2 for others, 0 for a mesh with
// none.
GLuint OutlineBit(const Material& material);

// Lines of a flat colour and of a width in units around the silhouettes of the meshes whose materials ask for
// one. Before the scene, those meshes are drawn once more, into a mask of where they lie that shares the
// shadow map's texture; after it, a rectangle around them reads the mask a little way off each pixel, all
// round, and takes the line's colour where it finds them and the stencil is not marked. On a software
// renderer that costs far less than drawing shifted copies of the meshes, whose vertices are all worked out
// on the thread that the frame waits on.
class OutlinePainter {
 public:
  OutlinePainter();

  // Of the draws, those with an outline are gathered into lines, which take room in the texture of `into`:
  // so before its map is drawn. Returns whether there are any.
  bool Prepare(const View& view, std::span<const MeshDraw> draws, ShadowMap& into);
  // Into the framebuffer of the map, which is bound, once the map has been drawn there.
  void DrawMask(const View& view);
  // The lines, over the bound framebuffer, after everything else: a line that shows through is drawn over all
  // that stands in front of its meshes, and the others are hidden, as their meshes are, by what stands in
  // front. They leave depth as it is.
  void Draw();

 private:
  // The meshes that share a kind, a colour and a width share one line.
  struct Line {
    GLuint bit = 0;
    Color color;
    float width = 0;
    std::vector<MeshDraw> draws;
    Vec4 across;          // The width along the view's right (xy) and up (zw), in pixels.
    float depth = 0;      // Of the nearest corner of the meshes' box, in clip space.
    int reach = 0;        // How many pixels beyond the meshes' box the line and what it reads lie at most.
    glm::ivec2 low{};     // The pixels that the line may take, on the screen.
    glm::ivec2 high{};    // Past them.
    glm::ivec2 inMask{};  // Where `low` lies in the texture.

    // Of its rectangle of the texture.
    glm::ivec2 MaskSize() const { return high - low + 2 * reach; }
  };

  void Gather(std::span<const MeshDraw> draws);
  static void Measure(Line& line, const View& view);
  void Lay(ShadowMap& into);
  void DrawLine(const Line& line, bool smooth);

  Vec2 pixels_{};  // Of the view.
  std::vector<Line> lines_;
  const ShadowMap* mask_ = nullptr;
  Program depth_;
  Program line_;
  GlObject layout_ = GlObject::NewVertexArray();
  GlObject coverage_;
  GlObject pointwise_;
};

}  // namespace karvoss
