#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/maths/rect.h"
#include "platform/render/gl/gl.h"
#include "platform/render/material.h"

namespace karvoss {

class ScreenMaterial;
class ScreenShader;

// Draws screen shaders over rectangles of the bound framebuffer. Each leaves depth testing on, as the
// other painters expect it.
class ScreenPainter {
 public:
  ScreenPainter();

  // `pixels` is the framebuffer's size and `area` lies in its pixels, from the bottom left.
  void Draw(const ScreenMaterial& material, Blend blend, Vec2 pixels, Rect area);
  void Draw(const ScreenMaterial& material, Blend blend, Vec2 pixels) {
    Draw(material, blend, pixels, {{0, 0}, pixels});
  }
  // As it is; depth in shades of grey, from black at the near plane to white at the far one.
  void Show(const std::shared_ptr<Texture>& picture, Vec2 pixels, Rect area);
  // The framebuffer's depth becomes the texture's, stretched over it. Its colour is left as it is.
  void LayDepth(const std::shared_ptr<Texture>& depth, Vec2 pixels);

 private:
  struct Input {
    std::string name;
    GLenum type = 0;
    GLint place = -1;
  };
  struct Built {
    GlObject program;
    GLint area = -1;
    std::vector<Input> inputs;
  };

  const Built& Build(const ScreenShader& shader);
  void SetInputs(const Built& built, const ScreenMaterial& material) const;

  std::map<std::string, Built, std::less<>> built_;  // By the shader's text.
  GlObject layout_ = GlObject::NewVertexArray();
  GlObject smooth_ = GlMakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  GlObject pointwise_;
};

}  // namespace karvoss
