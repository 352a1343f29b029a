/*
 * Looks up easing curves by name and evaluates them. Ease sends each kind to a formula or a
 * helper, and each curve but Step starts at 0; all reach exactly 1 at the end. A new kind needs
 * both an entry in kNames and a case in Ease.
 */
#include "platform/animation/easing.h"

#include <cmath>
#include <utility>

#include "platform/log/log.h"
#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

constexpr std::pair<std::string_view, Easing> kNames[] = {{"linear", Easing::Linear},
                                                          {"step", Easing::Step},
                                                          {"in", Easing::In},
                                                          {"out", Easing::Out},
                                                          {"smooth", Easing::Smooth},
                                                          {"back", Easing::Back},
                                                          {"anticipate", Easing::Anticipate},
                                                          {"bounce", Easing::Bounce},
                                                          {"elastic", Easing::Elastic}};

// Negative until t is 1.7 / 2.7, about 0.63, and lowest near 0.42.
float Anticipate(float t) {
  constexpr float kPullBack = 1.7f;  // About a tenth of the way.
  return t * t * ((kPullBack + 1) * t - kPullBack);
}

// A fall that lands after 40 % of the time, then two ever lower hops.
float Bounce(float t) {
  constexpr float kLanding = 0.4f;
  if (t < kLanding) return t * t / (kLanding * kLanding);
  // Rescales the remaining time to 0..1, where the sine makes two humps. They dip to about 0.78
  // and 0.93, and touch 1 between them at t = 0.7.
  const float rest = (t - kLanding) / (1 - kLanding);
  return 1 - std::abs(std::sin(rest * 2 * kPi)) * (1 - rest) * 0.3f;
}

float Elastic(float t) {
  constexpr float kSwings = 3;
  // Overshoots most early on: at t = 1/6 the cosine is -1 and the result about 1.48.
  return 1 - std::cos(t * kSwings * 2 * kPi) * std::pow(1 - t, 4.f);
}

}  // namespace

Easing ParseEasing(std::string_view name) {
  for (const auto& [known, easing] : kNames) {
    if (known == name) return easing;
  }
  throw Failure("unknown easing \"{}\"", name);
}

float Ease(Easing easing, float t) {
  // Gives Step its jump at the end and spares the other curves rounding errors there.
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::Step: return 0;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - (1 - t) * (1 - t);
    case Easing::Smooth: return t * t * (3 - 2 * t);
    // Anticipate run backwards, so it overshoots 1 by a tenth before settling.
    case Easing::Back: return 1 - Anticipate(1 - t);
    case Easing::Anticipate: return Anticipate(t);
    case Easing::Bounce: return Bounce(t);
    case Easing::Elastic: return Elastic(t);
  }
  return t;
}

}  // namespace karvoss
