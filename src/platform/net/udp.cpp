/*
 * Performs one UDP question and answer on the calling thread. ExchangeDatagram resolves the host,
 * opens a non-blocking socket, and then waits with poll before sending and again before receiving,
 * so each stage has its own limit. With the default limits the three waits add up to at most 2.2
 * seconds. Failures from any stage leave as exceptions, through Require, WaitFor or the lookup's
 * future.
 */
#include "platform/net/udp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <future>
#include <system_error>
#include <thread>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"

namespace karvoss {
namespace {

// A UDP length field has 16 bits, so no datagram is cut off by a buffer of this size.
constexpr size_t kLargestDatagram = 65535;

sockaddr_in Resolve(const std::string& name, const std::string& port) {
  const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(name.c_str(), port.c_str(), &wanted, &found)) {
    throw Failure("Cannot find {}: {}", name, gai_strerror(error));
  }
  // Copied out before the list is freed. AF_INET in the request makes the cast to sockaddr_in
  // valid.
  const sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  return address;
}

// The system's lookup has no time-out, so it runs on a thread that can be left behind.
sockaddr_in LookUp(const std::string& host, int defaultPort, std::chrono::milliseconds limit) {
  const size_t colon = host.find(':');
  // "localhost:1123" splits into "localhost" and "1123". Without a colon the position is npos, and
  // substr takes the whole host.
  const std::string name = host.substr(0, colon);
  if (name.empty()) throw Failure("No host is set");
  std::packaged_task<sockaddr_in(std::string, std::string)> lookup(Resolve);
  // The future must be taken before the task is moved into the thread.
  std::future<sockaddr_in> address = lookup.get_future();
  const std::string port = colon == std::string::npos ? std::to_string(defaultPort) : host.substr(colon + 1);
  // The thread gets its own copies of name and port, because it may outlive this call. Unlike one
  // from std::async, this future does not block when it is destroyed.
  std::thread(std::move(lookup), name, port).detach();
  if (address.wait_for(limit) != std::future_status::ready)
    throw Failure("Looking up {} took too long", name);
  // Rethrows here what Resolve threw on its thread.
  return address.get();
}

void Require(bool succeeded, const std::string& host) {
  // Reads errno, so it must directly follow the system call that it judges.
  if (!succeeded) throw Failure("Cannot reach {}: {}", host, std::system_category().message(errno));
}

void WaitFor(const FileDescriptor& socket, short event, std::chrono::milliseconds limit,
             const std::string& host) {
  pollfd watch{.fd = socket.Number(), .events = event};
  // Zero is a time-out and a negative result an error; both throw. A pending socket error counts
  // as ready, and the send or recv that follows reports it.
  if (poll(&watch, 1, static_cast<int>(limit.count())) <= 0) throw Failure("{} did not answer in time", host);
}

}  // namespace

std::vector<uint8_t> ExchangeDatagram(const std::string& host, int defaultPort,
                                      std::span<const uint8_t> request, const UdpTimeouts& timeouts) {
  const sockaddr_in address = LookUp(host, defaultPort, timeouts.lookup);
  const FileDescriptor line(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  Require(line.IsOpen(), host);
  // On a datagram socket this sends nothing. It fixes the peer, so datagrams from other addresses
  // are not received.
  Require(connect(line.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, host);
  WaitFor(line, POLLOUT, timeouts.send, host);
  Require(send(line.Number(), request.data(), request.size(), 0) >= 0, host);

  WaitFor(line, POLLIN, timeouts.receive, host);
  std::vector<uint8_t> answer(kLargestDatagram);
  const ssize_t length = recv(line.Number(), answer.data(), answer.size(), 0);
  Require(length >= 0, host);
  // A length of 0 is a valid empty datagram and gives an empty answer.
  answer.resize(static_cast<size_t>(length));
  return answer;
}

}  // namespace karvoss
