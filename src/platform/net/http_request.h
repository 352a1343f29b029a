#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace karvoss {

// One HTTP GET that never blocks: ask IsDone() once a frame. Dropping the request abandons it.
class HttpRequest {
 public:
  // Answered without a network, with the clock's Unix seconds, so that the game is whole offline.
  static constexpr std::string_view kDeviceTimeUrl = "device://time";

  // Anything but an http(s) address or the one above, an empty one included, fails without a connection.
  explicit HttpRequest(const std::string& url);
  ~HttpRequest();

  // Does the pending work.
  bool IsDone();
  // The answer. Empty until the request is done, and after any failure, error statuses included.
  const std::string& Text() const { return text_; }
  // Why it failed; empty when it did not.
  const std::string& Error() const { return error_; }
  // In 0..1.
  float Progress() const;

 private:
  class Transfer;

  std::unique_ptr<Transfer> transfer_;
  std::string text_;
  std::string error_;
};

}  // namespace karvoss
