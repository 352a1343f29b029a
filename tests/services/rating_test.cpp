/*
 * Checks the two ways to ask for a rating: the store's own review flow, and the game's window with
 * five stars as the fallback. Fakes answer for the store and record the addresses that would be
 * opened, so the outcome is read from a counter and a list.
 */
#include "core/app/man_input_back_manager.h"
#include "core/save/progress_game.h"
#include "platform/services/local/linux_desktop.h"
#include "platform/services/review_service.h"
#include "platform/storage/service_settings.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls/ui_toggle.h"
#include "services/rating/gui_rate_us.h"
#include "services/rating/review_flow.h"
#include "services/services_test.h"

namespace karvoss {
namespace {

using testing::ElementsAre;

struct FakeDesktop : LinuxDesktop {
  void OpenUrl(const std::string& address) override { opened.push_back(address); }
  // The plus, the ampersand and the spaces would garble a mail address if they were not escaped.
  std::string DeviceModel() const override { return "A+B & C"; }

  std::vector<std::string> opened;
};

// Answers both steps through Services::Reply, as a real service would answer later. An empty error
// text means success, and Launch insists on the ticket that Request handed out.
struct FakeReview : ReviewService {
  void Request(std::function<void(const std::string&, const std::string&)> done) override {
    Services::Reply([this, done] { done(requestError, "ticket"); });
  }
  void Launch(const std::string& ticket, std::function<void(const std::string&)> done) override {
    EXPECT_EQ(ticket, "ticket");
    Services::Reply([this, done] { done(launchError); });
  }

  std::string requestError, launchError;
};

using RatingTest = ServicesTest;

TEST_F(RatingTest, TheOwnWindowIsOnlyForWhenTheStoreFails) {
  const auto review = std::make_shared<FakeReview>();
  Services::Replace<ReviewService>(review);
  for (const auto& [request, launch, expected] :
       {std::tuple{"", "", 0}, {"offline", "", 1}, {"", "closed", 1}}) {
    review->requestError = request;
    review->launchError = launch;
    int fallbacks = 0;
    WrapperForNewAndroidRateUs::instance()->Show(Callback<>::Unowned([&] { ++fallbacks; }));
    // The answers have to arrive within this round, because the callback refers to the round's own
    // counter.
    RunFrames(5);
    EXPECT_EQ(fallbacks, expected);
  }
}

TEST_F(RatingTest, FourStarsOpenTheStoreAndThreeAMail) {
  WriteContent("Config/CNFLinkSettings.json",
               R"({"type": "SCRLinkSettings", "androidLink": "https://store.example"})");
  Settings::SetInt("karvossGDPR", 1);  // Or the consent question would keep its back-key entry.
  Boot();
  const auto desktop = std::make_shared<FakeDesktop>();
  Services::Replace<Desktop>(desktop);
  ServiceSettings::Set("supportMail", "help@example.org");
  const auto window = Build(R"({"template": "Services/RateUsWindow"})")->Get<GUIRateUs>();
  // Toggles count from zero, so 3 is the fourth star and 2 the third. The second round also checks
  // that a reopened window hides its button again.
  for (const size_t star : {3, 2}) {
    window->node->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(window->rateBtn->node->IsActive());
    // Starting from five stars makes the next click a step down, which has to switch the higher
    // stars off.
    window->toggles.at(4)->Click();
    window->toggles.at(star)->Click();
    EXPECT_TRUE(window->toggles.at(star)->IsOn() && !window->toggles.at(star + 1)->IsOn());
    window->rateBtn->Click();
  }
  // One address for each round: the store for four stars, then the mail for three. In the model's
  // name "+" becomes %2B, "&" becomes %26 and a space %20; a bare "&" would end the mail's body
  // early.
  EXPECT_THAT(
      desktop->opened,
      ElementsAre(
          "https://store.example",
          testing::AllOf(testing::StartsWith(
                             "mailto:help@example.org?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter"),
                         testing::HasSubstr("A%2BB%20%26%20C"))));
  EXPECT_TRUE(ProgressCokies::progressGame().rated);
  EXPECT_TRUE(MANInputBackManager::Instance()->Escapes().empty());
}

}  // namespace
}  // namespace karvoss
