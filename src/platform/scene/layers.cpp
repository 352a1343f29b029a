/*
 * Maps layer names to numbers and sets of layers to bit masks. A layer's number is its position in
 * layerNames, which SetNames replaces as a whole, and bit n of a LayerMask stands for layer n.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <vector>

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

std::vector<std::string> layerNames{"Default"};

}  // namespace

int Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(layerNames, name);
  return found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

int Layers::Get(std::string_view name) {
  const int layer = Find(name);
  if (layer < 0) throw Failure("there is no layer \"{}\"", name);
  return layer;
}

std::string Layers::Name(int layer) {
  return layer >= 0 && layer < std::ssize(layerNames) ? layerNames[layer] : "";
}

// Numbers and masks already handed out are not converted; from then on they stand for whatever
// name is at their position.
void Layers::SetNames(const Json& names) {
  if (names.Items().size() > kCount) throw Failure("there can be at most {} layers", kCount);
  layerNames.clear();
  for (const Json& name : names.Items()) layerNames.push_back(name.AsString());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = Layers::Find(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

// Items are applied in order: with UI as layer 5, ["*", "-UI"] gives every bit but 5, while
// ["-UI", "*"] gives all 32. An unknown name throws here, unlike in Of.
LayerMask LayerMask::FromJson(const Json& json) {
  LayerMask mask;
  for (const Json& item : json.IsArray() ? json.Items() : Json::Array{json}) {
    const std::string& name = item.AsString();
    if (name == "*") {
      mask = All();
    } else if (name.starts_with('-')) {
      mask.bits &= ~(1u << Layers::Get(name.substr(1)));
    } else {
      mask.bits |= 1u << Layers::Get(name);
    }
  }
  return mask;
}

// Writes the names one by one, never "*", and leaves out bits that have no named layer.
Json LayerMask::ToJson() const {
  Json::Array names;
  for (int layer = 0; layer < std::ssize(layerNames); ++layer) {
    if (Contains(layer)) names.emplace_back(layerNames[layer]);
  }
  return names;
}

}  // namespace karvoss
