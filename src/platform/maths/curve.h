#pragma once

#include <vector>

namespace karvoss {

class Json;

// A smooth function through keys, level beyond its ends.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  // The keys ascend in time.
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  // A constant, or a list of [time, value] or [time, value, slope]. Slopes that are left out are chosen so
  // that the curve never overshoots a key; two such keys give a straight line.
  static Curve FromJson(const Json& json);
  Json ToJson() const;

  // 0 without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace karvoss
