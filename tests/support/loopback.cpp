#include "support/loopback.h"

#include <httplib.h>

#include "platform/log/log.h"

namespace karvoss {

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, HttpAnswer> answers)
    : server_(std::make_unique<httplib::Server>()) {
  for (const auto& [path, answer] : answers) {
    server_->Get(path, [answer](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(std::chrono::seconds(answer.delaySeconds));
      response.status = answer.status;
      if (!answer.cut) return response.set_content(answer.body, "text/plain");
      // The full length is promised, but half is written and the provider then gives up, which
      // makes httplib drop the connection: of 10 bytes announced, 5 arrive.
      response.set_content_provider(answer.body.size(), "text/plain",
                                    [answer](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(answer.body.data(), answer.body.size() / 2);
                                      return false;
                                    });
    });
  }
  // The connection closes after one answer, so no idle client keeps a worker waiting when the
  // server stops.
  server_->set_keep_alive_max_count(1);
  port_ = server_->bind_to_any_port("127.0.0.1");
  // The constructor waits below until the server runs, since stopping one that does not run yet
  // has no effect and the join would hang.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackHttpServer::~LoopbackHttpServer() {
  server_->stop();
  thread_.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

LoopbackUdpServer::LoopbackUdpServer(std::optional<std::vector<uint8_t>> answer)
    : answer_(std::move(answer)), socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(socket_.Number(), reinterpret_cast<sockaddr*>(&address), size) != 0) throw Failure("No free port");
  // The port was left at 0 for the bind, so the one chosen has to be read back.
  getsockname(socket_.Number(), reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&LoopbackUdpServer::Serve, this);
}

LoopbackUdpServer::~LoopbackUdpServer() {
  // Wakes the thread blocked in recvfrom, which ends its loop; without this the join would not
  // return.
  shutdown(socket_.Number(), SHUT_RDWR);
  thread_.join();
}

void LoopbackUdpServer::Serve() {
  sockaddr client{};
  socklen_t size = sizeof client;
  uint8_t first = 0;
  while (recvfrom(socket_.Number(), &first, 1, 0, &client, &size) > 0) {
    // Stored before the answer goes out, so a client that has its answer can already read the
    // byte.
    firstByte_ = first;
    if (answer_) sendto(socket_.Number(), answer_->data(), answer_->size(), 0, &client, size);
  }
}

}  // namespace karvoss
