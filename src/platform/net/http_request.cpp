/*
 * Runs one GET through libcurl, a little further with each IsDone call. The constructor either
 * settles the request at once, with the device time or an error, or creates a Transfer. While
 * transfer_ exists the request is pending; IsDone polls it, moves the outcome into text_ or error_
 * and destroys it. Progress reads the same pointer and reports 1 once it is gone, after a failure
 * too.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>

#include <optional>

#include "platform/net/url.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

// 64 * 1,048,576 = 67,108,864 bytes; Receive ends a transfer that would exceed it.
constexpr size_t kLargestAnswer = 64 << 20;
constexpr long kMostRedirects = 5;
constexpr long kLongestSilenceSeconds = 30;

}  // namespace

class HttpRequest::Transfer {
 public:
  explicit Transfer(const std::string& url) {
    curl_easy_setopt(request_, CURLOPT_URL, url.c_str());
    // Redirects are bound by this list too, so a server cannot lead the request to another scheme.
    curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request_, CURLOPT_MAXREDIRS, kMostRedirects);
    // A status of 400 or above becomes an error outcome instead of delivering the error page as
    // the answer.
    curl_easy_setopt(request_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request_, CURLOPT_CONNECTTIMEOUT, kLongestSilenceSeconds);
    curl_easy_setopt(request_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Together with the limit of one byte per second, this ends a transfer that stalls for 30
    // seconds. A slow download that keeps moving has no total time limit.
    curl_easy_setopt(request_, CURLOPT_LOW_SPEED_TIME, kLongestSilenceSeconds);
    // Abandoning the request must not wait for a host lookup.
    curl_easy_setopt(request_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this address, so a Transfer must stay where it was built; HttpRequest holds it
    // by pointer.
    curl_easy_setopt(request_, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(driver_, request_);
  }

  ~Transfer() {
    // The request has to leave the driver before either of them is cleaned up.
    curl_multi_remove_handle(driver_, request_);
    curl_easy_cleanup(request_);
    curl_multi_cleanup(driver_);
  }

  // The outcome, once there is one.
  std::optional<CURLcode> Poll(int waitMilliseconds) {
    if (waitMilliseconds > 0) curl_multi_poll(driver_, nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    if (curl_multi_perform(driver_, &count) != CURLM_OK) return CURLE_FAILED_INIT;
    const CURLMsg* message = curl_multi_info_read(driver_, &count);
    // The driver holds a single request, so the first message is its outcome. No message means
    // that it is still running.
    return message ? std::optional(message->data.result) : std::nullopt;
  }

  float Progress() const {
    curl_off_t length = 0;
    curl_easy_getinfo(request_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // The length is -1 while the server has not told it, and progress then stays at 0.
    return length > 0 ? static_cast<float>(body.size()) / static_cast<float>(length) : 0;
  }

  std::string body;

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* target) {
    auto& received = *static_cast<std::string*>(target);
    // Returning a count other than the one offered makes libcurl abort the transfer with a write
    // error.
    if (received.size() + count > kLargestAnswer) return 0;
    received.append(bytes, count);
    return count;
  }

  CURL* request_ = curl_easy_init();
  CURLM* driver_ = curl_multi_init();
};

HttpRequest::HttpRequest(const std::string& url) {
  if (url == kDeviceTimeUrl) {
    text_ = std::to_string((Clock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
  } else if (IsHttpUrl(url)) {
    transfer_ = std::make_unique<Transfer>(url);
  } else {
    error_ = "Not an http(s) address";
  }
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  if (!transfer_) return true;
  // Simulated frames pass as fast as the processor allows. The server is given the time that the frame
  // stands for, or every time-out would strike first.
  const int wait = Clock::IsSimulated() ? static_cast<int>(Time::UnscaledDelta() * 1000) : 0;
  // Outside simulation the wait is 0 and Poll returns at once. A simulated frame of 0.02 seconds
  // lets it wait up to about 20 milliseconds.
  const std::optional<CURLcode> outcome = transfer_->Poll(wait);
  if (!outcome) return false;
  if (*outcome == CURLE_OK) {
    // Taken over on success alone, so a body that broke off half way is dropped with the transfer.
    text_ = std::move(transfer_->body);
  } else {
    error_ = curl_easy_strerror(*outcome);
  }
  transfer_.reset();
  return true;
}

float HttpRequest::Progress() const { return transfer_ ? transfer_->Progress() : 1; }

}  // namespace karvoss
