#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/maths/vector.h"
#include "platform/render/gl/gl.h"

namespace karvoss {

// Each is the macro of that name in the shader's text.
enum ShaderFeature : unsigned {
  kTextured = 1 << 0,
  kShadowed = 1 << 1,
  kWideShadowFilter = 1 << 2,
  kPointLit = 1 << 3,
  kMatCap = 1 << 4,
  kHologram = 1 << 5,
  kUpgrade = 1 << 6,
  kInertia = 1 << 7,
  kFire = 1 << 8,
  kDepthTested = 1 << 9,
};

enum class Uniform {
  ToClip,
  ToWorld,
  NormalToWorld,
  Tint,
  UvTransform,
  Shade,
  Surface,
  Rim,
  Fill,
  LastPose,
  Inertia,
  Fire,
  Across,
  Area,
  MaskPlace,
  Drawn,
  Count
};

// Throws a Failure with the driver's message when it refuses them.
GlObject CompileProgram(const std::string& vertex, const std::string& fragment);

// One shader, compiled on demand for each set of features that is used.
class Program {
 public:
  Program(std::string_view vertex, std::string_view fragment) : vertex_(vertex), fragment_(fragment) {}

  void Use(unsigned features = 0);
  // For the features last used.
  void Set(Uniform uniform, const Vec4& value) const { glUniform4fv(Place(uniform), 1, &value.x); }
  void Set(Uniform uniform, std::span<const Vec4> values) const {
    glUniform4fv(Place(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
  }
  void Set(Uniform uniform, const glm::mat3& value) const {
    glUniformMatrix3fv(Place(uniform), 1, GL_FALSE, &value[0].x);
  }
  void Set(Uniform uniform, const Mat4& value) const {
    glUniformMatrix4fv(Place(uniform), 1, GL_FALSE, &value[0].x);
  }

 private:
  struct Variant {
    GlObject program;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> places{};
  };

  Variant Build(unsigned features) const;
  GLint Place(Uniform uniform) const { return current_->places[static_cast<size_t>(uniform)]; }

  std::string_view vertex_;
  std::string_view fragment_;
  std::map<unsigned, Variant> variants_;
  const Variant* current_ = nullptr;
};

}  // namespace karvoss
