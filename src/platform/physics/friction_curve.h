#pragma once

#include "platform/maths/scalar.h"
#include "platform/reflect/fields.h"

namespace karvoss {

// A tyre's grip, as a multiple of its load, by slip: it rises to a peak and falls to a level.
struct FrictionCurve {
  float peakSlip = 0.4f;
  float peakValue = 1.5f;
  float slideSlip = 0.8f;
  float slideValue = 1.125f;
  float stiffness = 1;  // A factor on the whole curve; 0 is no grip at all.

  float Evaluate(float slip) const {
    if (slip < peakSlip) return peakValue * slip / peakSlip;
    return Lerp(peakValue, slideValue, InverseLerp(peakSlip, slideSlip, slip));
  }

  KV_RECORD(FrictionCurve, peakSlip, peakValue, slideSlip, slideValue, stiffness);
};

}  // namespace karvoss
