/*
 * Recomputes both labels every frame from the pack's saved closing time, so neither keeps a
 * countdown of its own.
 */
#include "garage/shop/megapacks/megapack_labels.h"

#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "garage/shop/shop_goods.h"
#include "garage/widgets/showing.h"
#include "platform/text/format.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float kMostPeople = 99999;

float SecondsLeft(int pack) {
  return std::max(0.f, SecondsUntil(ProgressCokies::progressGame().TimeCloseMegaPack.at(pack)));
}

}  // namespace

KV_REGISTER(GUITimePeople, GUITimeTextMegapack);

int GUITimePeople::CountPeople(int pack) {
  const ShopGoods::Offer& offer = ShopGoods::Megapack(pack);
  // The hours become seconds to match SecondsLeft. With a `startValue` of 600, 24 hours on offer
  // and 6 left, the share is 21600 / 86400 = 0.25, which gives 150 people.
  const float shareLeft = SecondsLeft(pack) / (offer.AddDate * 3600);
  return TruncateToInt(Clamp(offer.startValue * shareLeft, 0.f, kMostPeople));
}

void GUITimePeople::OnFrame() {
  text->text = FillIn(MANLocalizationManager::GetWord(key), CountPeople(currentMegapack));
}

void GUITimeTextMegapack::OnFrame() {
  timeText->text = Helpers::TimeToString(SecondsLeft(megapack), false, true);
}

}  // namespace karvoss
