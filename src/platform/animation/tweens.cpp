/*
 * Turns a short text such as "door: shake 0.5 at 1" into a track of keys. ParseTween cuts off the
 * path and reads the name, then hands the remaining words either to ExpandSwitch, for show and
 * hide, or to ExpandTween with a row of the fixed table. ExpandTween lets the words override its
 * own copy of that row, then turns each weight into a key. A Failure on the way is thrown again
 * with the whole text in front of it.
 */
#include "platform/animation/tweens.h"

#include "platform/log/log.h"
#include "platform/maths/vector.h"
#include "platform/text/phrase.h"

namespace karvoss {
namespace {

// A tween swings one property between its resting value and an amount. The weights, evenly spaced in time,
// say how near the amount it is.
struct Tween {
  std::string_view name;
  std::string_view property;
  float seconds;
  Vec3 amount;
  std::vector<float> weights;
  Easing easing;
  bool cycles = false;
};

// The table is static, so the reference stays valid; ExpandTween takes a copy and can change it
// freely.
const Tween& FindTween(std::string_view name) {
  static const Tween kTweens[] = {
      {"pop", "grow", 0.25f, Vec3(0), {1, 0}, Easing::Back},
      {"shrink", "grow", 0.2f, Vec3(0), {0, 1}, Easing::Anticipate},
      {"punch", "grow", 0.25f, Vec3(1.25f), {0, 1, 0}, Easing::Out},
      {"fadeIn", "alpha", 0.25f, Vec3(0), {1, 0}, Easing::Out},
      {"fadeOut", "alpha", 0.2f, Vec3(0), {0, 1}, Easing::In},
      {"slideIn", "move", 0.25f, {0, -80, 0}, {1, 0}, Easing::Out},
      {"slideOut", "move", 0.2f, {0, -80, 0}, {0, 1}, Easing::In},
      {"shake", "move", 0.4f, {8, 0, 0}, {0, 1, -0.9f, 0.7f, -0.5f, 0.3f, 0}, Easing::Smooth},
      {"wobble", "turn", 0.5f, {0, 0, 8}, {0, 1, -0.9f, 0.7f, -0.5f, 0.3f, 0}, Easing::Smooth},
      {"pulse", "grow", 1, Vec3(1.08f), {0, 1, 0}, Easing::Smooth, true},
      {"blink", "alpha", 1, Vec3(0.3f), {0, 1, 0}, Easing::Smooth, true},
      {"bob", "move", 1, {0, 10, 0}, {0, 1, 0}, Easing::Smooth, true},
      {"sway", "turn", 2, {0, 0, 5}, {-1, 1, -1}, Easing::Smooth, true},
      {"spin", "turn", 4, {0, 0, -360}, {0, 1}, Easing::Linear, true}};
  for (const Tween& tween : kTweens) {
    if (tween.name == name) return tween;
  }
  throw Failure("unknown tween \"{}\"", name);
}

bool IsFactor(const Tween& tween) { return tween.property == "grow" || tween.property == "alpha"; }

// A single number keeps the direction of the usual amount.
Vec3 TakeAmount(Phrase& words, const Tween& tween) {
  const float x = words.TakeNumber();
  // With two numbers, the third takes the value that changes nothing: 1 for a factor, 0 for a move
  // or turn.
  if (const auto y = words.TakeIfNumber())
    return {x, *y, words.TakeIfNumber().value_or(IsFactor(tween) ? 1 : 0)};
  // Only the axis comes from the table, and the sign from the text: "slideIn by -50" takes (0, 1,
  // 0) from (0, -80, 0) and gives (0, -50, 0).
  return IsFactor(tween) ? Vec3(x) : glm::abs(Normalized(tween.amount)) * x;
}

Json ValueAt(const Tween& tween, float weight) {
  // Weight 0 is the resting value and weight 1 the amount; weights below 0 swing to the other
  // side. For shake, -0.9 gives 0 + 8 * -0.9 = -7.2.
  const Vec3 rest(IsFactor(tween) ? 1 : 0);
  const Vec3 value = rest + (tween.amount - rest) * weight;
  if (tween.property == "alpha") return value.x;
  return Json::Array{value.x, value.y, value.z};
}

Track ExpandTween(Tween tween, Phrase& words) {
  // The duration is only recognised right after the name; a bare number further on would be read
  // as an easing.
  tween.seconds = words.TakeIfNumber().value_or(tween.seconds);
  if (tween.seconds <= 0) throw Failure("the duration must be above 0");
  float start = 0;
  while (!words.AtEnd()) {
    if (words.TakeIf("at")) {
      start = words.TakeNumber();
    } else if (words.TakeIf("by")) {
      tween.amount = TakeAmount(words, tween);
    } else {
      tween.easing = ParseEasing(words.Take());
    }
  }
  Track track{.property = std::string(tween.property), .cycles = tween.cycles};
  // The first and last weights lie on the ends, so there is one gap fewer than weights: "punch at
  // 1" has 0.25 / 2 = 0.125 between keys at 1, 1.125 and 1.25.
  const float spacing = tween.seconds / float(tween.weights.size() - 1);
  for (const float weight : tween.weights) {
    track.keys.push_back({start + spacing * float(track.keys.size()), ValueAt(tween, weight), tween.easing});
  }
  return track;
}

Track ExpandSwitch(bool shown, Phrase& words) {
  const float time = words.TakeIf("at") ? words.TakeNumber() : 0;
  words.RequireEnd();
  Track track{.property = "shown", .keys = {{time, shown}}};
  // A later switch needs the opposite value from the start: "show at 2" is hidden at 0 and shown
  // at 2.
  if (time > 0) track.keys.insert(track.keys.begin(), {0, !shown});
  return track;
}

}  // namespace

Track ParseTween(std::string_view text) {
  // The last colon divides, so a path may itself contain colons.
  const size_t colon = text.rfind(':');
  const bool hasPath = colon != std::string_view::npos;
  Phrase words(hasPath ? text.substr(colon + 1) : text);
  try {
    const std::string& name = words.Take();
    Track track = name == "show" || name == "hide" ? ExpandSwitch(name == "show", words)
                                                   : ExpandTween(FindTween(name), words);
    if (hasPath) track.path = text.substr(0, colon);
    return track;
  } catch (const Failure& failure) {
    throw Failure("in \"{}\": {}", text, failure.what());
  }
}

}  // namespace karvoss
