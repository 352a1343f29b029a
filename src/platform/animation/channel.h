#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace karvoss {

// One property of one object that an animator drives. It remembers the value at rest, to return to it.
class Channel {
 public:
  // Throws when the node has no such property.
  Channel(Ref<Node> node, std::string_view property);

  // Numbers, vectors and colours blend between keys; everything else switches at them.
  bool Blends() const;
  // Throws when the key does not fit the property.
  Vec4 NumbersOf(const Json& key) const;

  // What the keys would have to say to leave the property as it is.
  Vec4 Current() const;
  void Set(Vec4 numbers);
  void Switch(const Json& value);
  void ReturnToRest();

 private:
  // How a key's value relates to the one at rest.
  enum class Mode { Absolute, Offset, Factor };

  bool Bind(Ref<Node> node, std::string_view property, Mode mode);
  bool BindField(Ref<Object> owner, const FieldTable& table, std::string_view path);
  Vec4 Read() const;
  void Write(Vec4 numbers);

  Ref<Object> owner_;
  const FieldInfo* field_ = nullptr;
  std::optional<int> part_;  // One coordinate or colour channel of the field.
  Mode mode_ = Mode::Absolute;

  std::optional<Vec4> rest_;
  std::optional<Json> switchedFrom_;
  Vec4 keyed_{};
  Vec4 written_{};
};

}  // namespace karvoss
