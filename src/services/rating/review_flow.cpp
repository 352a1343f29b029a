/*
 * Asks the review service for a ticket and then launches the dialogue with it, in one routine that
 * waits for each reply in turn. Both replies arrive through a shared Answer. A failure at either
 * step is logged and runs the action given to Show.
 */
#include "services/rating/review_flow.h"

#include "platform/scene/search.h"
#include "platform/services/review_service.h"
#include "platform/services/services.h"

namespace karvoss {
namespace {

// Shared with the service's reply, which may outlive the routine that waits for it.
struct Answer {
  // Has no value while a reply is awaited, holds an empty string after success, and the message
  // after a failure.
  std::optional<std::string> error;
  std::string ticket;
};

Wait UntilAnswered(std::shared_ptr<Answer> answer) {
  return Until([answer] { return answer->error.has_value(); });
}

}  // namespace

KV_REGISTER(WrapperForNewAndroidRateUs);

Ref<WrapperForNewAndroidRateUs> WrapperForNewAndroidRateUs::instance() {
  const auto found = SceneInstance<WrapperForNewAndroidRateUs>();
  return found ? found : Node::Create("_review")->Add<WrapperForNewAndroidRateUs>();
}

void WrapperForNewAndroidRateUs::Show(Callback<> action) {
  act_ = std::move(action);
  Start(Review());
}

Routine WrapperForNewAndroidRateUs::Review() {
  const auto answer = std::make_shared<Answer>();
  Services::Get<ReviewService>().Request(
      [answer](const std::string& error, const std::string& ticket) { *answer = {error, ticket}; });
  co_await UntilAnswered(answer);

  if (answer->error->empty()) {
    // Without this reset, the empty error left by the first reply would end the second wait at
    // once.
    answer->error.reset();
    Services::Get<ReviewService>().Launch(answer->ticket,
                                          [answer](const std::string& error) { answer->error = error; });
    co_await UntilAnswered(answer);
  }
  if (answer->error->empty()) co_return;
  Log::Info("The store's rating dialogue failed: {}", *answer->error);
  act_();
}

}  // namespace karvoss
