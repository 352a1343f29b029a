#pragma once

#include <functional>
#include <future>
#include <string>

#include "core/time/sntp.h"

namespace karvoss {

// Asks an SNTP server without blocking. Both callbacks run on a worker thread, where the log and the scene
// are out of bounds, so the reason of a failure is handed over instead of being logged.
class NtpClient {
 public:
  explicit NtpClient(std::string serverName = sntp::ConfiguredHost()) : serverName_(std::move(serverName)) {}

  // Waits for the previous request first, as does the destructor.
  void RequestTime();

  std::function<void(DateTime currentTime)> TimeReceived;
  std::function<void(const std::string& message)> ErrorConnect;

 private:
  std::string serverName_;
  std::future<void> request_;
};

}  // namespace karvoss
