#pragma once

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
};

}  // namespace karvoss
