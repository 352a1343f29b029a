#pragma once

#include <optional>
#include <vector>

#include "platform/reflect/fields.h"

namespace karvoss {

// When the mega-packs come on offer.
struct SCRShowMegapacks {
  static constexpr int TIMERELOADMEGAPACKS = 12;  // Hours between a pack's close and its next opening.

  struct Ids {
    std::vector<int> ids;  // The won missions that each showing of the pack needs.
    KV_RECORD(Ids, ids);
  };

  std::vector<Ids> megapacksLevel;
  KV_RECORD(SCRShowMegapacks, megapacksLevel);

  // Opens the packs that are due, in the save. Every question below does so first.
  void SetValues() const;

  // The packs on offer now.
  std::vector<int> GetShowMegapack(int wonMissions = 0) const;
  // Whether the top bar shows its special-offer marker.
  bool GetActiveUpperMarker() const;
  // Whether it does so only because a pack is in its last hour.
  bool GetActiveUpperMarkerLastHource() const;
  // Whether some pack is on offer and has not been bought.
  bool GetActiveMarkerShop() const;
  // The pack whose pop-up window is due.
  std::optional<int> GetActiveWindow() const;
  // Notes that the pop-up window of every active pack has been shown.
  void SetActiveWindow() const;
};

}  // namespace karvoss
