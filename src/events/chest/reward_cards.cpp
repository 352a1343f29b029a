/*
 * Holds what the prize-drawing windows share: turning a card's text kind into a prize and its
 * icons, shuffling cards, wiring chests and timing animations. One table links each kind's name to
 * the prize paid and to the icon in a slot, and its order gives the icon in the prize display.
 * Showing and granting both look the name up there, so a new kind needs a row in the table and
 * matching icons.
 */
#include "events/chest/reward_cards.h"

#include "audio/music_manager.h"
#include "events/common/widgets.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr int kSlotAmountChild = 1;
constexpr int kPrizeAmountChild = 2;

struct CardKind {
  std::string_view name;
  PrizeKind prize;
  int slotChild;
};

// In the order of the prize display's icons.
constexpr std::array<CardKind, 7> kCardKinds{{{"Money", PrizeKind::Coins, 3},
                                              {"Prem", PrizeKind::Gold, 4},
                                              {"Fuel", PrizeKind::Fuel, 5},
                                              {"BluePrintFuel", PrizeKind::BluePrintFuel, 7},
                                              {"BluePrintEngine", PrizeKind::BluePrintEngine, 8},
                                              {"BluePrintArmor", PrizeKind::BluePrintArmor, 9},
                                              {"BluePrintDamage", PrizeKind::BluePrintDamage, 10}}};

// Gives null for a name outside the table; callers then show no icon and pay nothing.
const CardKind* FindKind(std::string_view name) {
  const auto found = std::ranges::find(kCardKinds, name, &CardKind::name);
  return found == kCardKinds.end() ? nullptr : &*found;
}

void ShowAmount(Ref<Node> label, int count) {
  label->SetActive(true);
  label->Get<UiText>()->text = fmt::format("+{}", count);
}

// True one time in three.
bool MyCompare() { return Random::Range(-1, 2) == -1; }

}  // namespace

std::optional<PrizeKind> RewardCard::Kind() const {
  const CardKind* known = FindKind(kind);
  return known ? std::optional(known->prize) : std::nullopt;
}

void RewardCard::ShowInSlot(Ref<Node> slot) const {
  const CardKind* known = FindKind(kind);
  ShowOnly(slot->Children(), known ? known->slotChild : -1);
  // ShowOnly has just hidden every child but the icon, the amount included, so the amount must be
  // turned on after it.
  ShowAmount(slot->Child(kSlotAmountChild), count);
}

void RewardCard::ShowAsPrize(Ref<Node> display, const std::vector<Ref<Node>>& icons) const {
  const CardKind* known = FindKind(kind);
  // The row's distance from the table's start is the icon's index: "Fuel" is the third row, so
  // icon 2.
  ShowOnly(icons, known ? static_cast<int>(known - kCardKinds.data()) : -1);
  display->SetActive(true);
  ShowAmount(display->Child(kPrizeAmountChild), count);
}

FlyIns RewardCard::Grant() const {
  const std::optional<PrizeKind> prize = Kind();
  // The prize is added to the save here, but the returned fly-ins are left for the caller to play.
  return prize ? GrantPrize(*prize, count, kFromChest) : FlyIns{};
}

// The library's sort may leave the range when its comparer contradicts itself.
void Shuffle(std::vector<RewardCard>& cards) {
  for (size_t sorted = 1; sorted < cards.size(); ++sorted) {
    // Each card moves forward until the first refusal, so the third card reaches the front with a
    // chance of 1/3 * 1/3 = 1/9.
    for (size_t i = sorted; i > 0 && MyCompare(); --i) std::swap(cards[i], cards[i - 1]);
  }
}

void BindChests(const std::vector<Ref<UiButton>>& chests, Callback<int> pick) {
  for (int chest = 0; chest < std::ssize(chests); ++chest) {
    // Without this, binding the same chests again would make one press pick twice.
    chests[chest]->onClick.Clear();
    chests[chest]->onClick += Callback<>::Unowned([pick, chest] { pick(chest); });
  }
}

Routine PlayThrough(Ref<Animator> animator, std::string state) {
  animator->Play(state);
  co_await RealSeconds(animator->StateLength());
}

Routine RevealCard(Ref<Node> card, Ref<Animator> animator) {
  card->SetActive(true);
  MusicManager::SoundRewardInBox();
  co_await RealSeconds(animator->StateLength());
}

// Takes 0 to 2; at() throws for any other position.
std::string ChoiceState(int chest) { return std::array{"ChoseLeft", "ChoseMiddle", "ChoseRight"}.at(chest); }

}  // namespace karvoss
