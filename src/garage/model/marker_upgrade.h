#pragma once

#include "platform/scene/component.h"

namespace karvoss {

struct CarStat;

// The badge on a stat's button that tells how near its next level is.
struct MarkerUpgrade {
  // Green is within reach; blue has only the blueprints, and yellow only the money.
  KV_NESTED_ENUM(ETypeMarker, none, green, blue, yellow);

  struct MarkerStruct {
    ETypeMarker type = ETypeMarker::none;
    Ref<Node> go;

    KV_RECORD(MarkerStruct, type, go);
  };

  // None also at the highest level and while an upgrade is under way.
  static ETypeMarker For(int car, const CarStat& stat);
  void ActiveMarker(ETypeMarker type) const;

  std::vector<MarkerStruct> Markers;

  KV_RECORD(MarkerUpgrade, Markers);
};

}  // namespace karvoss
