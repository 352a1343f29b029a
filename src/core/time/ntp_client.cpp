/*
 * Runs each SNTP query as a std::async task on copies of the host and the callbacks, so changing
 * the callbacks later does not affect a query under way.
 */
#include "core/time/ntp_client.h"

#include "platform/log/log.h"

namespace karvoss {

void NtpClient::RequestTime() {
  request_ =
      std::async(std::launch::async, [host = serverName_, received = TimeReceived, failed = ErrorConnect] {
        try {
          const DateTime time = sntp::Query(host);
          if (received) received(time);
        } catch (const Failure& failure) {
          if (failed) failed(fmt::format("not success {}", failure.what()));
        }
      });
}

}  // namespace karvoss
