#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "platform/state/process_state.h"

namespace karvoss {

// The components of one class that are running, in the order of their enabling, so that drawing need not
// search the scene. They add and remove themselves.
template <class T>
class Running {
 public:
  static void Add(T* component) { List().emplace_back(component); }
  static void Remove(T* component) { std::erase(List(), Ref<T>(component)); }
  static const std::vector<Ref<T>>& All() { return List(); }

 private:
  static std::vector<Ref<T>>& List() {
    static std::vector<Ref<T>> list;
    [[maybe_unused]] static const bool resets = ProcessState::OnReset([] { list.clear(); });
    return list;
  }
};

}  // namespace karvoss
