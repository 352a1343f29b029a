#pragma once

#include <span>
#include <vector>

#include "platform/render/gl/framebuffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/mesh_draw.h"
#include "platform/render/view.h"

namespace karvoss {

class Material;

// The bit of the stencil that a mesh marks as it is drawn, so that the line of its kind is drawn around it
// and nowhere on it: 1 for a line that shows through what stands in front, 2 for others, 0 for a mesh with
// none.
GLuint OutlineBit(const Material& material);

// Lines of a flat colour and of a width in units around the silhouettes of the meshes whose materials ask for
// one. Before the scene, those meshes are drawn once more into a mask of their depth; after it, a rectangle
// around them reads the mask a little way off every pixel, all round, and takes the line's colour where it
// finds them and the stencil is not marked. On a software renderer that costs far less than drawing shifted
// copies of the meshes, whose vertices are all worked out on the thread that the frame waits on.
class OutlinePainter {
 public:
  OutlinePainter();

  // Of the draws, those with an outline go into the mask; then `framebuffer`, whose scene they belong to, is
  // bound again. It switches no target in the middle of a scene, which would hold up a software renderer.
  void Prepare(const View& view, std::span<const MeshDraw> draws, GLuint framebuffer);
  // The lines, over the bound framebuffer, after everything else: a line that shows through is drawn over all
  // that stands in front of its meshes, and the others are hidden with them.
  void Draw();

 private:
  // The meshes that share a kind, a colour and a width share one line.
  struct Line {
    GLuint bit = 0;
    Color color;
    float width = 0;
    std::vector<MeshDraw> draws;
    Vec4 across;          // The width along the view's right (xy) and up (zw), in pixels.
    int reach = 0;        // How many pixels beyond the meshes' box the line and what it reads lie at most.
    glm::ivec2 low{};     // The pixels that the line may take, on the screen.
    glm::ivec2 high{};    // Past them.
    glm::ivec2 inMask{};  // Where `low` lies in the mask.
  };

  void Gather(std::span<const MeshDraw> draws);
  static void Measure(Line& line, const View& view);
  void Lay();
  void DrawMask(const View& view);
  void DrawLine(const Line& line, bool smooth) const;

  const int widest_;  // Of a texture.
  Vec2 pixels_{};     // Of the view.
  std::vector<Line> lines_;
  glm::ivec2 maskUsed_{};
  Framebuffer mask_;
  Program depth_;
  Program line_;
  GlObject layout_ = GlObject::NewVertexArray();
  GlObject pointwise_;
};

}  // namespace karvoss
