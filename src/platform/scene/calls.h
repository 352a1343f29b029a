#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A call that content asks for: {"target": "Shop", "call": "Open", "with": 2}. The method is one listed in
// KV_FIELDS by the target or one of its components; "Class.Method" picks the component.
struct Call {
  Ref<Node> target;
  std::string call;
  Json with;

  // Does nothing once the target is destroyed.
  void operator()() const;
  void Validate() const;

  KV_RECORD(Call, target, call, with);
};

using Calls = std::vector<Call>;

// By value, since a call may change the list.
void Invoke(Calls calls);

}  // namespace karvoss
