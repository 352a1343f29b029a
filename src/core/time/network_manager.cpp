/*
 * Fetches the current time from an HTTP endpoint or, blocking, from the SNTP host. OnCreate
 * settles on an address and starts a download that may replace it later. LoadTime stores the
 * callbacks and starts RequestTime, whose result or timeout goes through Answer to one of them.
 */
#include "core/time/network_manager.h"

#include "core/remote/configuration_service.h"
#include "core/time/sntp.h"
#include "platform/net/http_request.h"
#include "platform/net/url.h"
#include "platform/resources/resources.h"
#include "platform/scene/search.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

constexpr float kPatienceSeconds = 5;

}  // namespace

Ref<NetworkManager> NetworkManager::Instance() {
  return PersistentInstance<NetworkManager>("__NetworkManager");
}

void NetworkManager::OnCreate() {
  address_ = ServiceSettings::Get("timeEndpoint");
  // The packaged text file is only the fallback for an empty setting; if it is missing too, the
  // address stays empty until a download brings one.
  if (address_.empty()) address_ = Trim(Resources::ReadText("TimeServer.txt").value_or(""));
  Start(Download(RemoteDocument::TimeEndpoint, {this, &NetworkManager::OnAddressDownloaded}));
}

void NetworkManager::OnAddressDownloaded(const std::string& text) {
  const std::string_view address = Trim(text);
  // Keeps the present address when the downloaded text is not an HTTP URL or brings nothing new.
  if (!IsHttpUrl(address) || address == address_) return;
  Log::Info("new time server {}", address);
  address_ = address;
}

void NetworkManager::LoadTime(Callback<DateTime> onComplete, Callback<> errorTime) {
  onComplete_ = std::move(onComplete);
  errorLoad_ = std::move(errorTime);
  Start(RequestTime());
}

Routine NetworkManager::RequestTime() {
  HttpRequest request(address_);
  co_await EndOfFrame();
  for (float waited = 0; !request.IsDone(); co_await EndOfFrame()) {
    // Unscaled time, so the timeout still runs while the game is paused or slowed down.
    waited += Time::UnscaledDelta();
    if (waited > kPatienceSeconds) co_return Answer(std::nullopt);
  }
  Answer(ReadUnixTime(request.Text()));
}

void NetworkManager::Answer(std::optional<DateTime> time) {
  // The owner may have been destroyed during the wait, so it is checked just before the call.
  if (time && onComplete_.IsOwnerAlive()) onComplete_(*time);
  if (!time && errorLoad_.IsOwnerAlive()) errorLoad_();
}

std::optional<DateTime> NetworkManager::ReadUnixTime(const std::string& text) {
  const std::optional<uint64_t> seconds = ParseUnsigned(text);
  if (!seconds) {
    Log::Error("exception parser {}", text);
    return std::nullopt;
  }
  // "86400", for example, gives 2 January 1970, 00:00 UTC.
  const DateTime time = DateTime::UnixEpoch().AddSeconds(static_cast<double>(*seconds));
  if (time < DateTime::Max()) return time;
  Log::Error("exception {} seconds lie beyond the calendar", *seconds);
  return std::nullopt;
}

DateTime NetworkManager::GetNetworkTime() {
  try {
    return sntp::Query(sntp::ConfiguredHost());
  } catch (const Failure& failure) {
    Log::Info("{}", failure.what());
    // Callers get one uniform message; the actual reason is only in the log.
    throw Failure("No internet connection");
  }
}

}  // namespace karvoss
