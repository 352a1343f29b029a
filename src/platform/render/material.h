#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/maths/color.h"
#include "platform/reflect/fields.h"
#include "platform/render/texture.h"
#include "platform/resources/asset.h"

namespace karvoss {

// Normal is lit. Game adds a bright rim and the global "_MatCap". Hologram is see-through with scan lines,
// Upgrade a solid bathed in the material's colour; in both "_Glossiness" is the strength of the rim. Fire is
// lit, and coloured by its heat: see FireTint.
KV_ENUM(Shader, Normal, Game, Hologram, Upgrade, Unlit, Fire);

KV_ENUM(Blend, Opaque, Alpha, Additive);

// Named values for shaders; a name that no shader reads is just kept.
class ShaderProperties {
 public:
  void SetFloat(std::string_view name, float value) { Set(name, value); }
  void SetColor(std::string_view name, Color value) { Set(name, value); }
  void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
  void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
  void SetTexture(std::string_view name, Asset<Texture> value) { Set(name, std::move(value)); }
  void SetKeyword(std::string_view name, bool on) { Set(name, on); }

  float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
  Color GetColor(std::string_view name, Color fallback = kClear) const { return Get(name, fallback); }
  Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const { return Get(name, fallback); }
  Mat4 GetMatrix(std::string_view name) const { return Get(name, Mat4{1}); }
  Asset<Texture> GetTexture(std::string_view name) const { return Get(name, Asset<Texture>{}); }
  bool HasKeyword(std::string_view name) const { return Get(name, false); }
  bool Has(std::string_view name) const { return values_.contains(name); }

  // Those that hold for all materials.
  static ShaderProperties& Global();

 private:
  using Value = std::variant<bool, float, Color, Vec4, Mat4, Asset<Texture>>;

  void Set(std::string_view name, Value value) { values_[std::string(name)] = std::move(value); }

  template <class T>
  T Get(std::string_view name, T fallback) const {
    const auto found = values_.find(name);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
  }

  std::map<std::string, Value, std::less<>> values_;
};

// How a mesh is drawn. Its colour and texture multiply the colours of the model.
class Material : public ShaderProperties {
 public:
  Shader shader = Shader::Normal;
  Blend blend = Blend::Opaque;
  Color color = kWhite;
  Asset<Texture> texture;
  Vec2 tiling{1, 1};
  Vec2 offset{};
  // Lays the texture over the world from above, `tiling` times a unit, in place of the mesh's coordinates.
  bool worldMapped = false;
  float glow = 0;  // In 0..1: how far the surface ignores the light.
  float haze = 1;  // In 0..1: how much of the scene's haze it takes.
  bool twoSided = false;
  int renderQueue = 0;  // Lower draws first among renderers of one sorting order.

  bool hasOwner = false;  // It is one renderer's own copy.

  // For meshes without a material.
  static const Material& Plain();
  bool IsSeeThrough() const { return blend != Blend::Opaque || shader == Shader::Hologram; }

  KV_RECORD(Material, shader, blend, color, texture, tiling, offset, worldMapped, glow, haze, twoSided,
            renderQueue);
};

}  // namespace karvoss
