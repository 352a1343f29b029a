#pragma once

#include "platform/scene/callback.h"

namespace karvoss {

// A window's one entry on the back-key stack.
class BackKeyEntry {
 public:
  // Takes the place of the window's last entry, at the top of the stack.
  void Set(Callback<> action);
  void Clear();

 private:
  Callback<> action_;
};

}  // namespace karvoss
