// Servers on the loopback interface, each on a free port and a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/file_descriptor.h"

namespace httplib {
class Server;
}

namespace karvoss {

struct HttpAnswer {
  std::string body;
  int status = 200;
  bool cut = false;  // The connection breaks after half of the promised body.
  int delaySeconds = 0;
};

class LoopbackHttpServer {
 public:
  // Other paths get a 404.
  explicit LoopbackHttpServer(std::map<std::string, HttpAnswer> answers);
  ~LoopbackHttpServer();

  std::string Url(const std::string& path = "") const;

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// Answers every datagram with the same bytes; with none given, it keeps silent.
class LoopbackUdpServer {
 public:
  explicit LoopbackUdpServer(std::optional<std::vector<uint8_t>> answer);
  ~LoopbackUdpServer();

  std::string Host() const { return "127.0.0.1:" + std::to_string(port_); }
  int FirstByteReceived() const { return firstByte_; }

 private:
  void Serve();

  std::optional<std::vector<uint8_t>> answer_;
  FileDescriptor socket_;
  int port_ = 0;
  std::atomic<int> firstByte_ = -1;
  std::thread thread_;
};

}  // namespace karvoss
