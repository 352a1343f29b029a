/*
 * Drives one property of a node or its component and can put the value at rest back. Construction
 * resolves a name to a field, perhaps one coordinate of it, and a mode; after that Set and Current
 * speak in the terms of the keys, while Read and Write handle what the field stores. Set and
 * Switch note the rest value at their first change, and ReturnToRest restores it and forgets it.
 */
#include "platform/animation/channel.h"

namespace karvoss {
namespace {

using Kind = TypeInfo::Kind;

// Rectangles of the interface are placed by this field, and not by their node.
constexpr std::string_view kRectanglePosition = "at";

std::pair<std::string_view, std::string_view> SplitAtDot(std::string_view text) {
  const size_t dot = text.find('.');
  if (dot == text.npos) return {text, {}};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

int NumberCount(Kind kind) {
  switch (kind) {
    case Kind::Int:
    case Kind::Float: return 1;
    case Kind::Vec2: return 2;
    case Kind::Vec3: return 3;
    case Kind::Vec4:
    case Kind::Color: return 4;
    default: return 0;
  }
}

// The size test rejects an empty name, which find would place at 0, and runs such as "xy". The
// count rejects coordinates that the kind lacks: "z" has index 2, too far for a Vec2.
std::optional<int> PartIndex(std::string_view name, Kind kind) {
  const size_t index = std::string_view(kind == Kind::Color ? "rgba" : "xyzw").find(name);
  if (name.size() != 1 || index >= size_t(NumberCount(kind))) return std::nullopt;
  return int(index);
}

}  // namespace

Channel::Channel(Ref<Node> node, std::string_view property) {
  const std::string_view name = SplitAtDot(property).first;
  const auto bind = [&](std::string_view field, Mode mode) {
    // Swaps the name and keeps the suffix, so "move.x" tries "at.x" and then "position.x".
    return Bind(node, std::string(field) + std::string(property.substr(name.size())), mode);
  };
  const bool found = name == "shown" ? bind("active", Mode::Absolute)
                     : name == "move"
                         ? bind(kRectanglePosition, Mode::Offset) || bind("position", Mode::Offset)
                     : name == "turn"  ? bind("rotation", Mode::Offset)
                     : name == "grow"  ? bind("scale", Mode::Factor)
                     : name == "alpha" ? bind("alpha", Mode::Absolute) || bind("color.a", Mode::Factor)
                                       : bind(name, Mode::Absolute);
  if (!found) throw Failure("{} has no property \"{}\"", node->Path(), property);
}

bool Channel::Bind(Ref<Node> node, std::string_view property, Mode mode) {
  mode_ = mode;
  if (BindField(node, TableOf<Node>(), property)) return true;
  const auto [className, path] = SplitAtDot(property);
  // A leading class name is dropped for components of that class. The first component that binds
  // wins.
  return std::ranges::any_of(node->ComponentsView(), [&](const Ref<Component>& component) {
    return BindField(component, component->Fields(), component->ClassName() == className ? path : property);
  });
}

bool Channel::BindField(Ref<Object> owner, const FieldTable& table, std::string_view path) {
  const auto [name, part] = SplitAtDot(path);
  field_ = table.FindField(name);
  if (!field_ || !field_->type->IsLeaf()) return false;
  owner_ = owner;
  part_ = PartIndex(part, field_->type->kind);
  return part.empty() || part_;
}

bool Channel::Blends() const { return NumberCount(field_->type->kind) > 0; }

Vec4 Channel::NumbersOf(const Json& key) const {
  if (field_->type->kind == Kind::Color && !part_) return Color::FromJson(key).ToVec4();
  // A single number fills all coordinates, so 2 for "grow" doubles every axis.
  if (part_ || !key.IsArray()) return Vec4(key.AsFloat());
  // Coordinates that a list omits stay neutral: [2] becomes (2, 1, 1, 1) for "grow" and (2, 0, 0,
  // 0) for "move".
  Vec4 numbers(mode_ == Mode::Factor ? 1 : 0);
  if (key.Items().size() > 4) throw Failure("too many numbers in {}", key.Dump());
  for (size_t i = 0; i < key.Items().size(); ++i) numbers[int(i)] = key.At(i).AsFloat();
  return numbers;
}

Vec4 Channel::Read() const {
  Vec4 numbers{};
  field_->Read(&*owner_, [&](const void* value) {
    if (field_->type->kind == Kind::Int) {
      numbers.x = float(*static_cast<const int*>(value));
    } else {
      std::copy_n(static_cast<const float*>(value), NumberCount(field_->type->kind), &numbers.x);
    }
  });
  return part_ ? Vec4(numbers[*part_]) : numbers;
}

void Channel::Write(Vec4 numbers) {
  field_->Edit(&*owner_, [&](void* value) {
    if (field_->type->kind == Kind::Int) {
      *static_cast<int*>(value) = RoundToInt(numbers.x);
    } else if (part_) {
      static_cast<float*>(value)[*part_] = numbers.x;
    } else {
      std::copy_n(&numbers.x, NumberCount(field_->type->kind), static_cast<float*>(value));
    }
  });
}

Vec4 Channel::Current() const {
  if (mode_ == Mode::Absolute) return owner_ ? Read() : Vec4{};
  return rest_ ? keyed_ : Vec4(mode_ == Mode::Factor ? 1 : 0);
}

void Channel::Set(Vec4 numbers) {
  if (!owner_) return;
  // Code may move what is bobbing: it then bobs around its new place.
  const Vec4 present = Read();
  // With 10 at rest, a key of 2 stores 12. If code then puts the field at 50, a key of 3 stores
  // 53. Absolute mode keeps the first rest value.
  if (!rest_ || (mode_ != Mode::Absolute && present != written_)) rest_ = present;
  keyed_ = numbers;
  Write(mode_ == Mode::Offset ? *rest_ + numbers : mode_ == Mode::Factor ? *rest_ * numbers : numbers);
  // Read back because the field may hold something else than was computed, such as a rounded Int.
  // The next Set would otherwise mistake the difference for a move by other code.
  written_ = Read();
}

void Channel::Switch(const Json& value) {
  if (!owner_) return;
  Json present;
  field_->Read(&*owner_, [&](const void* field) { present = field_->type->toJson(field); });
  if (present == value) return;
  if (!switchedFrom_) switchedFrom_ = present;
  field_->Edit(&*owner_, [&](void* field) { ReadJson(*field_->type, field, value); });
}

void Channel::ReturnToRest() {
  // A relative property that was moved since the last Set keeps its new place.
  if (owner_ && rest_ && (mode_ == Mode::Absolute || Read() == written_)) Write(*rest_);
  // Must precede the reset: while switchedFrom_ is set, Switch does not record the animated value
  // as the one at rest.
  if (switchedFrom_) Switch(Json(*switchedFrom_));
  rest_.reset();
  switchedFrom_.reset();
}

}  // namespace karvoss
