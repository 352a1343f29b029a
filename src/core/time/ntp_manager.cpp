/*
 * Gets the date from a worker thread without holding up the frames. SyncDate starts the query and
 * hands its future to AwaitAnswer, which polls once a frame until the answer or the deadline.
 */
#include "core/time/ntp_manager.h"

#include <thread>

#include "core/time/sntp.h"
#include "platform/scene/search.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

constexpr std::chrono::seconds kPatience{5};

}  // namespace

Ref<NtpManager> NtpManager::Instance() { return PersistentInstance<NtpManager>("__NTPContoller"); }

Routine NtpManager::GetDate() {
  hasDate_ = false;
  co_await SyncDate();
}

RoutineHandle NtpManager::SyncDate() {
  // The task carries either the date or the exception over to the future. Unlike a future from
  // std::async, this one does not block when destroyed, so giving up on a late answer costs no
  // wait.
  std::packaged_task<DateTime()> query([host = sntp::ConfiguredHost()] {
    return sntp::Query(host, sntp::kVersion1Request, {.receive = kPatience});
  });
  std::future<DateTime> answer = query.get_future();
  // It shares nothing but the answer, so it may be left to end by itself.
  std::thread(std::move(query)).detach();
  return Start(AwaitAnswer(std::move(answer)));
}

Routine NtpManager::AwaitAnswer(std::future<DateTime> answer) {
  const auto arrived = [&answer] {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  const double deadline = Time::Real() + static_cast<double>(kPatience.count());
  while (!arrived() && Time::Real() < deadline) co_await EndOfFrame();
  try {
    // The loop also ends at the deadline, and get() would then block.
    if (!arrived()) throw Failure("Time out");
    // Rethrows here a Failure that the worker met, so both kinds of failure end in the handler
    // below.
    ntpDate_ = Clock::ToLocal(answer.get());
    // Belongs to ntpDate_: Date() adds the real time passed since this moment, so the two must be
    // set together.
    rcvAppDate_ = Time::Real();
    hasDate_ = true;
  } catch (const Failure& failure) {
    hasDate_ = false;
    errorReceived(failure.what());
  }
}

}  // namespace karvoss
