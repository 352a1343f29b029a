#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/material.h"

namespace karvoss {

// A fragment program of the content, in GLSL ES 3.0, drawn over a rectangle of a picture. The engine's
// vertex program hands it `in vec2 uv`, 0..1 across the rectangle from its bottom left. Its uniforms take
// the values of the same names from the material, or else from the global properties: floats, vec4s and
// textures (depth textures read depth in .r). One that writes gl_FragDepth draws depth, whatever lies there.
class ScreenShader {
 public:
  ScreenShader(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  // The program "Shaders/NAME.frag" of the content; empty when there is none.
  static std::shared_ptr<const ScreenShader> Find(std::string_view name);

  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }
  bool WritesDepth() const { return text_.find("gl_FragDepth") != std::string::npos; }

 private:
  std::string name_;
  std::string text_;
};

// A screen shader with values of its own.
class ScreenMaterial : public ShaderProperties {
 public:
  explicit ScreenMaterial(std::shared_ptr<const ScreenShader> shader) : shader_(std::move(shader)) {}

  const ScreenShader& Shader() const { return *shader_; }
  using ShaderProperties::SetTexture;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> picture) {
    SetTexture(name, Asset<Texture>(std::move(picture)));
  }

 private:
  std::shared_ptr<const ScreenShader> shader_;
};

}  // namespace karvoss
