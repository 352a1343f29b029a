#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace karvoss {

class Json;

// Up to 32 layers, named by the list in Layers.json. Layer 0 is "Default".
class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 when there is no such layer.
  static int Find(std::string_view name);
  // Throws when there is no such layer.
  static int Get(std::string_view name);
  // Empty for a layer without a name.
  static std::string Name(int layer);
  static void SetNames(const Json& names);
};

struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  // A name that is no layer adds nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  // A name or a list of them. "*" is every layer and "-UI" takes one away again.
  static LayerMask FromJson(const Json& json);
  Json ToJson() const;

  bool Contains(int layer) const { return layer >= 0 && layer < Layers::kCount && (bits >> layer & 1); }
  bool operator==(const LayerMask&) const = default;
};

}  // namespace karvoss
