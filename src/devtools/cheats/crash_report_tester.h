#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// Throws from its frame hook about once a second, to show what becomes of errors.
class CrashReportTester : public Component {
 public:
  void OnFrame() override { throwExceptionEvery60Updates(); }

 private:
  static constexpr int kQuietFrames = 60;

  void throwExceptionEvery60Updates() {
    if (--updatesBeforeException >= 0) return;
    updatesBeforeException = kQuietFrames;
    throw Failure("test exception please ignore");
  }

  int updatesBeforeException = 0;
};

}  // namespace karvoss
