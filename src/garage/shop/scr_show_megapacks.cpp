/*
 * Decides which mega-packs are on offer and whether a marker or window should announce them. Its
 * state lives in lists in the save, indexed by pack. Each query goes through GetShowMegapack,
 * which runs SetValues first, so merely asking can open a pack and change the save.
 */
#include "garage/shop/scr_show_megapacks.h"

#include <ranges>

#include "core/app/global_game.h"
#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "garage/cars.h"
#include "garage/shop/shop_goods.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr int kCarPack = 3;  // That of the time-limited car.
constexpr int kYearsOfForEver = 1000;

ProgressCokies::ProgressGame& Save() { return ProgressCokies::progressGame(); }

void GrowSavedLists(size_t packs) {
  // Lists only grow, so entries saved for a longer configuration survive, and the indexing by pack
  // below stays in range.
  const auto grow = [packs](auto&... lists) { (lists.resize(std::max(lists.size(), packs)), ...); };
  auto& save = Save();
  grow(save.buyMegaPacks, save.ActiveMegapacks, save.TimeCloseMegaPack, save.showTapMegapack,
       save.showWindowMegapack, save.countShowMegapack);
}

bool IsDue(int pack, const std::vector<int>& thresholds) {
  const int won = ProgressCokies::levels().CountWonLevels();
  // Each past showing uses up one threshold from the front. With thresholds 5, 12 and 20 and one
  // showing behind it, a pack needs 12 won levels: 14 will do, 10 will not.
  const bool hasShowingLeft =
      std::ranges::any_of(thresholds | std::views::drop(Save().countShowMegapack[pack]),
                          [won](int needed) { return needed <= won; });
  // The pause before a pack returns runs from its last closing time, not from its opening.
  return hasShowingLeft && !Save().buyMegaPacks[pack] &&
         Save().TimeCloseMegaPack[pack].AddHours(SCRShowMegapacks::TIMERELOADMEGAPACKS) <= Clock::UtcNow();
}

void Open(int pack, float hours, bool announced) {
  auto& save = Save();
  save.ActiveMegapacks[pack] = true;
  // An unannounced pack starts out as already seen, so it raises neither the unseen marker nor the
  // window.
  save.showTapMegapack[pack] = save.showWindowMegapack[pack] = !announced;
  save.TimeCloseMegaPack[pack] =
      hours == -1 ? Clock::UtcNow().AddYears(kYearsOfForEver) : Clock::UtcNow().AddHours(hours);
}

// It needs no missions: it takes over when the car's blueprints go off sale.
void RefreshCarPack() {
  // Open sets the active flag, and the last line then overrides it with the sale's state. While
  // the blueprints are still on sale, each call therefore opens the pack and switches it off
  // again.
  if (!Save().ActiveMegapacks.at(kCarPack)) Open(kCarPack, -1, false);
  if (SavedCar(Helpers::DIZEDEDEVINDEX).bought) Save().buyMegaPacks[kCarPack] = true;
  Save().ActiveMegapacks[kCarPack] = KVGameConfig::CountDaysLeft() <= 0;
}

std::vector<int> Unbought(std::vector<int> packs) {
  std::erase_if(packs, [](int pack) { return Save().buyMegaPacks[pack]; });
  return packs;
}

bool IsUnseen(int pack) { return !Save().showTapMegapack[pack]; }
bool IsInLastHour(int pack) { return Save().TimeCloseMegaPack[pack] < Clock::UtcNow().AddHours(1); }

}  // namespace

void SCRShowMegapacks::SetValues() const {
  GrowSavedLists(megapacksLevel.size());
  for (int pack = 0; pack < std::ssize(megapacksLevel); ++pack) {
    if (!IsDue(pack, megapacksLevel[pack].ids)) continue;
    ++Save().countShowMegapack[pack];
    Open(pack, ShopGoods::Megapack(pack).AddDate, true);
  }
  // Runs after the loop, so that the car pack's own rule has the last word on its active flag.
  RefreshCarPack();
}

std::vector<int> SCRShowMegapacks::GetShowMegapack(int) const {
  SetValues();
  std::vector<int> packs;
  for (int pack = 0; pack < std::ssize(megapacksLevel); ++pack) {
    // Apart from the car pack's, no active flag is cleared here when an offer runs out, so the
    // closing time has to be checked as well. Bought packs stay in the result; callers that don't
    // want them use Unbought.
    if (Save().ActiveMegapacks[pack] && Save().TimeCloseMegaPack[pack] >= Clock::UtcNow())
      packs.push_back(pack);
  }
  return packs;
}

bool SCRShowMegapacks::GetActiveUpperMarker() const {
  const std::vector<int> packs = Unbought(GetShowMegapack());
  return !GlobalGame::Instance()->isNBO &&
         (std::ranges::any_of(packs, IsInLastHour) || std::ranges::any_of(packs, IsUnseen));
}

bool SCRShowMegapacks::GetActiveUpperMarkerLastHource() const {
  const std::vector<int> packs = Unbought(GetShowMegapack());
  // A single unseen pack makes this false, even if another is about to close.
  return std::ranges::any_of(packs, IsInLastHour) && std::ranges::none_of(packs, IsUnseen);
}

bool SCRShowMegapacks::GetActiveMarkerShop() const { return !Unbought(GetShowMegapack()).empty(); }

std::optional<int> SCRShowMegapacks::GetActiveWindow() const {
  for (const int pack : Unbought(GetShowMegapack())) {
    if (!Save().showWindowMegapack[pack]) return pack;
  }
  return std::nullopt;
}

// Copying the whole list marks the windows of all active packs as shown at once, so
// GetActiveWindow finds nothing until a pack is opened with an announcement.
void SCRShowMegapacks::SetActiveWindow() const { Save().showWindowMegapack = Save().ActiveMegapacks; }

}  // namespace karvoss
