#pragma once

#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace karvoss {

// The time according to somebody else than the device, in UTC.
class NetworkManager : public Component {
 public:
  static Ref<NetworkManager> Instance();

  // Asks the HTTP time endpoint. One of the callbacks runs, at the end of a frame and within five seconds,
  // unless its owner is gone by then. A further call replaces the callbacks of requests still under way.
  void LoadTime(Callback<DateTime> onComplete, Callback<> errorTime);
  // Asks the SNTP host and blocks. Throws "No internet connection" when it tells no time.
  static DateTime GetNetworkTime();
  // The endpoint's answer, Unix seconds as text. Empty, with an error in the log, when it holds no time.
  static std::optional<DateTime> ReadUnixTime(const std::string& text);

  void OnCreate() override;

 private:
  Routine RequestTime();
  void OnAddressDownloaded(const std::string& text);
  void Answer(std::optional<DateTime> time);

  std::string address_;
  Callback<DateTime> onComplete_;
  Callback<> errorLoad_;
};

}  // namespace karvoss
