/*
 * Converts anchors and margins to and from JSON. Names, single numbers and objects are handled by
 * the type concerned, while arrays go through ReadPairs. Writing keeps no trace of the form that
 * was read: it gives four numbers, which ReadPairs accepts again. Unknown names and arrays of a
 * wrong length throw a Failure.
 */
#include "platform/ui/layout/anchor.h"

#include "platform/log/log.h"

namespace karvoss {
namespace {

UiAnchor Named(const std::string& name) {
  // Built once, at the first call. The edges differ on one axis only, so "TopEdge" stretches
  // sideways and keeps to the top.
  static const std::map<std::string_view, UiAnchor> kAnchors{
      {"TopLeft", UiAnchor::At({0, 1})},      {"Top", UiAnchor::At({0.5f, 1})},
      {"TopRight", UiAnchor::At({1, 1})},     {"Left", UiAnchor::At({0, 0.5f})},
      {"Centre", UiAnchor::At({0.5f, 0.5f})}, {"Right", UiAnchor::At({1, 0.5f})},
      {"BottomLeft", UiAnchor::At({0, 0})},   {"Bottom", UiAnchor::At({0.5f, 0})},
      {"BottomRight", UiAnchor::At({1, 0})},  {"TopEdge", {{0, 1}, {1, 1}}},
      {"Across", {{0, 0.5f}, {1, 0.5f}}},     {"BottomEdge", {{0, 0}, {1, 0}}},
      {"LeftEdge", {{0, 0}, {0, 1}}},         {"Upright", {{0.5f, 0}, {0.5f, 1}}},
      {"RightEdge", {{1, 0}, {1, 1}}},        {"Fill", UiAnchor::Fill()},
  };
  const auto found = kAnchors.find(name);
  if (found == kAnchors.end()) throw Failure("there is no anchor \"{}\"", name);
  return found->second;
}

// Two numbers stand for both pairs.
std::pair<Vec2, Vec2> ReadPairs(const Json& json) {
  const size_t count = json.Items().size();
  if (count != 2 && count != 4) throw Failure("expected two or four numbers, found {}", count);
  const auto pair = [&](size_t first) {
    return Vec2(json.At(first).AsFloat(), json.At(first + 1).AsFloat());
  };
  // With two numbers `count - 2` is 0, so the same pair is read twice; with four, the second pair
  // starts at index 2.
  return {pair(0), pair(count - 2)};
}

Json WritePairs(Vec2 first, Vec2 second) { return Json::Array{first.x, first.y, second.x, second.y}; }

}  // namespace

UiAnchor UiAnchor::FromJson(const Json& json) {
  if (json.IsString()) return Named(json.AsString());
  const auto [min, max] = ReadPairs(json);
  return {min, max};
}

Json UiAnchor::ToJson() const { return WritePairs(min, max); }

UiMargin UiMargin::FromJson(const Json& json) {
  if (json.IsNumber()) return {Vec2(json.AsFloat()), Vec2(json.AsFloat())};
  if (json.IsObject()) {
    json.AllowOnly({"left", "bottom", "right", "top"});
    // A side left out counts as 0, so {"top": 80} gives `leftBottom` (0, 0) and `rightTop` (0,
    // 80).
    const auto side = [&](std::string_view name) { return json.Or(name, 0).AsFloat(); };
    return {{side("left"), side("bottom")}, {side("right"), side("top")}};
  }
  const auto [leftBottom, rightTop] = ReadPairs(json);
  return {leftBottom, rightTop};
}

Json UiMargin::ToJson() const { return WritePairs(leftBottom, rightTop); }

}  // namespace karvoss
