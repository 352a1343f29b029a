/*
 * Asks an SNTP server for the time with a single datagram and decodes the transmit timestamp of
 * its answer. Query builds the request and leaves the checks and the conversion to ReadAnswer.
 */
#include "core/time/sntp.h"

#include <array>

#include "platform/log/log.h"
#include "platform/storage/service_settings.h"

namespace karvoss::sntp {
namespace {

constexpr int kPort = 123;
constexpr size_t kPacketSize = 48;
constexpr size_t kTransmitSecondsAt = 40;
constexpr size_t kTransmitFractionAt = 44;

int64_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  int64_t value = 0;
  for (size_t offset = 0; offset < 4; ++offset) value = value << 8 | bytes[at + offset];
  return value;
}

}  // namespace

std::string ConfiguredHost() { return ServiceSettings::Get("ntpHost"); }

DateTime Query(const std::string& host, uint8_t firstByte, const UdpTimeouts& timeouts) {
  // The remaining 47 bytes are zero.
  const std::array<uint8_t, kPacketSize> request{firstByte};
  return ReadAnswer(ExchangeDatagram(host, kPort, request, timeouts), host);
}

DateTime ReadAnswer(const std::vector<uint8_t>& answer, const std::string& host) {
  // Guards the reads below, which reach up to byte 47.
  if (answer.size() < kPacketSize)
    throw Failure("The answer of {} is only {} bytes long", host, answer.size());

  const int64_t seconds = BigEndian32(answer, kTransmitSecondsAt);
  const int64_t fraction = BigEndian32(answer, kTransmitFractionAt);
  if (seconds == 0 && fraction == 0) throw Failure("The answer of {} holds no time", host);
  // The fraction counts units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500 milliseconds. The
  // product needs more than 32 bits, hence the int64_t values.
  const int64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
  // The protocol counts from 1900, so 2208988800 seconds are the start of 1970.
  return DateTime(1900, 1, 1) + TimeSpan::FromTicks(milliseconds * TimeSpan::kTicksPerMillisecond);
}

}  // namespace karvoss::sntp
