/*
 * Queues the answers of the local services for a later frame, and names the class that stands in
 * for each interface. Reply stamps an answer with the current frame, and DeliverAnswers runs those
 * stamped with an earlier one.
 */
#include "platform/services/services.h"

#include <deque>

#include "platform/scene/frames.h"
#include "platform/scene/ref.h"
#include "platform/services/local/analytics_file.h"
#include "platform/services/local/desktop_notifier.h"
#include "platform/services/local/linux_desktop.h"
#include "platform/services/local/local_games_service.h"
#include "platform/services/local/placeholder_adverts.h"
#include "platform/services/local/saved_game_files.h"
#include "platform/services/promo_player.h"
#include "platform/services/review_service.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

struct PendingAnswer {
  int64_t frame;
  std::function<void()> answer;
};

std::deque<PendingAnswer> answers;
KV_RESETS(answers);

void DeliverAnswers() {
  // New answers join at the back, so the first one stamped with this frame ends the loop. In frame
  // 7 an answer from frame 6 runs and one from frame 7 waits. An answer that calls Reply itself is
  // stamped 7 too, so it cannot keep the loop going.
  while (!answers.empty() && answers.front().frame < Time::Frame()) {
    // The entry leaves the queue before it runs, since the answer may add to the same queue.
    const std::function<void()> answer = std::move(answers.front().answer);
    answers.pop_front();
    Guarded(nullptr, answer);
  }
}

KV_SYSTEM(Phase::Background, &DeliverAnswers);

// There are no other games to show, so every request falls to the advert network.
class NoPromotions : public PromoPlayer {
 public:
  void Init(const std::string&, const std::string&) override {}
  void Load() override {}
  void SetInterstitial(bool) override {}
  void Show() override {}
  int ShowRate() const override { return 0; }
  bool IsReady() const override { return false; }
};

// There is no store, so the game opens its own rating window.
class NoStoreReview : public ReviewService {
 public:
  void Request(std::function<void(const std::string&, const std::string&)> done) override {
    // Even this fixed refusal goes through the queue, so the caller is not called back while still
    // inside Request.
    Services::Reply([done] { done("unavailable", ""); });
  }
  void Launch(const std::string&, std::function<void(const std::string&)> done) override {
    Services::Reply([done] { done("unavailable"); });
  }
};

}  // namespace

void Services::Reply(std::function<void()> answer) { answers.push_back({Time::Frame(), std::move(answer)}); }

#define KV_STAND_IN(Interface, Class)                             \
  template <>                                                     \
  std::shared_ptr<Interface> Services::MakeStandIn<Interface>() { \
    return std::make_shared<Class>();                             \
  }

KV_STAND_IN(AdNetwork, PlaceholderAdverts)
KV_STAND_IN(PromoPlayer, NoPromotions)
KV_STAND_IN(GamesService, LocalGamesService)
KV_STAND_IN(SavedGames, SavedGameFiles)
KV_STAND_IN(AnalyticsSink, AnalyticsFile)
KV_STAND_IN(Notifier, DesktopNotifier)
KV_STAND_IN(ReviewService, NoStoreReview)
KV_STAND_IN(Desktop, LinuxDesktop)

}  // namespace karvoss
