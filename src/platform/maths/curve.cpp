/*
 * Evaluates a cubic Hermite curve, one piece between each two neighbouring keys. FromJson checks
 * the order of the keys and settles their slopes, which Evaluate then uses as they are. ToJson
 * writes the slopes out, so reading a curve back does not derive them anew.
 */
#include "platform/maths/curve.h"

#include <algorithm>

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

float Secant(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

float NaturalSlope(const std::vector<Curve::Key>& keys, size_t index) {
  if (keys.size() < 2) return 0;
  if (index == 0) return Secant(keys[0], keys[1]);
  const float before = Secant(keys[index - 1], keys[index]);
  if (index + 1 == keys.size()) return before;
  // Secants of 1 and 3 give a slope of 1.5. Where they differ in sign or one is flat the slope is
  // 0, so a peak stays at its key.
  const float after = Secant(keys[index], keys[index + 1]);
  // The harmonic mean keeps a monotonic stretch monotonic.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve Curve::FromJson(const Json& json) {
  if (json.IsNumber()) return Curve({Key{0, json.AsFloat(), 0}});
  std::vector<Key> keys;
  for (const Json& item : json.Items()) {
    const Key key{item.At(0).AsFloat(), item.At(1).AsFloat()};
    // Equal times are refused too, since Secant divides by their difference.
    if (!keys.empty() && key.time <= keys.back().time) throw Failure("a curve's keys must ascend in time");
    keys.push_back(key);
  }
  // A second pass, because NaturalSlope also needs the key that follows.
  for (size_t i = 0; i < keys.size(); ++i) {
    keys[i].slope = json.At(i).Items().size() > 2 ? json.At(i).At(2).AsFloat() : NaturalSlope(keys, i);
  }
  return Curve(std::move(keys));
}

Json Curve::ToJson() const {
  Json::Array items;
  for (const Key& key : keys_) items.emplace_back(Json::Array{key.time, key.value, key.slope});
  return items;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float u = 1 - t;
  // Slopes are per unit of time, so span scales them to the piece. From (0, 0) to (2, 4) with both
  // slopes 2, time 1 gives 0.5 + 1.5 = 2.
  return u * u * ((1 + 2 * t) * from.value + t * span * from.slope) +
         t * t * ((1 + 2 * u) * next->value - u * span * next->slope);
}

}  // namespace karvoss
