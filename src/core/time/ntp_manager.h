#pragma once

#include <future>

#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace karvoss {

// Asks the SNTP host on a worker thread, and from then on keeps its time running.
class NtpManager : public Component {
 public:
  static Ref<NtpManager> Instance();

  // Ends with a date or with the error, within five seconds.
  Routine GetDate();
  RoutineHandle SyncDate();

  bool HasDate() const { return hasDate_; }
  // Local time.
  DateTime Date() const { return ntpDate_.AddSeconds(Time::Real() - rcvAppDate_); }

  Callback<const std::string&> errorReceived;

 private:
  Routine AwaitAnswer(std::future<DateTime> answer);

  bool hasDate_ = false;
  DateTime ntpDate_;
  double rcvAppDate_ = 0;  // The real time at which it arrived.
};

}  // namespace karvoss
