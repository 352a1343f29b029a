/*
 * Runs the rating window from the choice of a star to its outcome. Choosing a star stores the
 * rating and reveals the rate button, and RateClick then picks the store, a feedback mail or a
 * thank-you page. Every way of closing ends in Later, which gives up the back-key entry that
 * OnEnable took.
 */
#include "services/rating/gui_rate_us.h"

#include "core/app/man_input_back_manager.h"
#include "core/config/rule_tables.h"
#include "core/save/progress_game.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/storage/service_settings.h"
#include "platform/ui/controls/ui_toggle.h"
#include "services/rating/rate_feedback.h"

namespace karvoss {
namespace {

constexpr int kLowestGoodRating = 4;

}  // namespace

KV_REGISTER(GUIRateUs);

void GUIRateUs::OnStart() {
  rateBtn->onClick += {this, &GUIRateUs::RateClick};
  laterBtn->onClick += {this, &GUIRateUs::Later};
  neverBtn->onClick += {this, &GUIRateUs::NeverAsk};
  closeBtn->onClick += {this, &GUIRateUs::SecondPhase};
  noStoreBtn->onClick += {this, &GUIRateUs::Later};
  noMailBtn->onClick += {this, &GUIRateUs::Later};
  // Each handler keeps its own copy of the index, so the first toggle reports 0 and the second 1.
  for (int star = 0; const Ref<UiToggle>& toggle : toggles) {
    toggle->onChanged += {this, [this, index = star++](bool) { ToggleChangeValue(index); }};
  }
}

void GUIRateUs::OnEnable() {
  // The node can be shown again, so the stars, the rating and the pages are put back to their
  // starting state each time.
  ToggleChangeValue(-1);
  window1->SetActive(true);
  window2->SetActive(false);
  noStorePage->SetActive(false);
  noMailPage->SetActive(false);
  MANInputBackManager::Instance()->RegisterAction({this, &GUIRateUs::Later});
}

void GUIRateUs::ToggleChangeValue(int index) {
  // Set quietly, so that moving the toggles does not raise onChanged and call this method again.
  // Index 2 lights the first three stars and makes the rating 3.
  for (int star = 0; const Ref<UiToggle>& toggle : toggles) toggle->SetOnQuietly(star++ <= index);
  rate_ = index + 1;
  deactiveBtn->SetActive(rate_ <= 0);
  rateBtn->node->SetActive(rate_ > 0);
}

void GUIRateUs::SecondPhase() {
  window2->SetActive(true);
  window1->SetActive(false);
}

void GUIRateUs::RateClick() {
  const bool good = rate_ >= kLowestGoodRating;
  const std::string store = SCRLinkSettings::Instance()->androidLink;
  if (good && store.empty()) return ThankOnPage(noStorePage, "store page");
  if (!good && ServiceSettings::Get("supportMail").empty()) return ThankOnPage(noMailPage, "support address");
  if (good) {
    Services::Get<Desktop>().OpenUrl(store);
  } else {
    RateFeedback::EmailUs("FEEDBACK/SUGGESTION");
  }
  NeverAsk();
}

// With nowhere to send the rating, the window stays open on a page that tells the player so, and closes as
// "later" does.
void GUIRateUs::ThankOnPage(const Ref<Node>& page, std::string_view missing) {
  Log::Info("A rating of {} stars was given; with no {} set, it stays in this log.", rate_, missing);
  // Recorded here because the button on the page calls Later, which does not mark the game as
  // rated.
  ProgressCokies::progressGame().rated = true;
  window1->SetActive(false);
  page->SetActive(true);
}

void GUIRateUs::NeverAsk() {
  ProgressCokies::progressGame().rated = true;
  Later();
}

void GUIRateUs::Later() {
  // Hiding the node alone would leave this window's action on the back-key stack.
  MANInputBackManager::Instance()->DestroyLast({this, &GUIRateUs::Later});
  node->SetActive(false);
}

}  // namespace karvoss
