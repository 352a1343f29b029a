#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace karvoss {

struct UdpTimeouts {
  std::chrono::milliseconds lookup{1000};
  std::chrono::milliseconds send{200};
  std::chrono::milliseconds receive{1000};
};

// Sends one datagram to the host's first IPv4 address and blocks until one comes back. The host may carry
// a port of its own, as in "localhost:1123". Throws a Failure on any error or time-out. Any thread may call.
std::vector<uint8_t> ExchangeDatagram(const std::string& host, int defaultPort,
                                      std::span<const uint8_t> request, const UdpTimeouts& timeouts = {});

}  // namespace karvoss
