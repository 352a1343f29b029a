/*
 * Reads and writes evenly spaced colours as JSON, and finds the colour at a position by blending
 * its two neighbours.
 */
#include "platform/render/gradient.h"

#include "platform/json/json.h"

namespace karvoss {

Gradient Gradient::FromJson(const Json& json) {
  const bool oneColor = !json.IsArray() || (!json.Items().empty() && json.At(0).IsNumber());
  if (oneColor) return {{Color::FromJson(json)}};
  Gradient gradient;
  for (const Json& color : json.Items()) gradient.colors.push_back(Color::FromJson(color));
  return gradient;
}

Json Gradient::ToJson() const {
  Json::Array items;
  for (Color color : colors) items.push_back(color.ToJson());
  return items;
}

Color Gradient::Evaluate(float t) const {
  if (colors.empty()) return kWhite;
  const size_t last = colors.size() - 1;
  const float place = Clamp01(t) * last;
  // With three colours, t = 0.75 gives place 1.5, halfway between colours 1 and 2. At t = 1 the
  // index is already the last, so its neighbour must be held there.
  const auto index = static_cast<size_t>(place);
  return Lerp(colors[index], colors[std::min(index + 1, last)], place - index);
}

}  // namespace karvoss
