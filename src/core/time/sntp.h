#pragma once

#include <cstdint>
#include <string>

#include "platform/net/udp.h"
#include "platform/time/date_time.h"

namespace karvoss::sntp {

// The first byte of a request: no leap warning, the protocol's version, client mode.
constexpr uint8_t kVersion1Request = 0x0B;
constexpr uint8_t kVersion3Request = 0x1B;

// The service setting "ntpHost"; empty by default. For the main thread.
std::string ConfiguredHost();

// Blocks until the host has told its time, in UTC and to the millisecond. Throws a Failure when there is no
// answer or the answer holds no time. Any thread may call.
DateTime Query(const std::string& host, uint8_t firstByte = kVersion3Request,
               const UdpTimeouts& timeouts = {});

// The time in a datagram; the host is only for the message of a Failure.
DateTime ReadAnswer(const std::vector<uint8_t>& answer, const std::string& host);

}  // namespace karvoss::sntp
