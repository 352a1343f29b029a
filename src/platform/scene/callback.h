#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace karvoss {

// What makes two callbacks the same, and whether their owner is still there.
class CallbackIdentity {
 public:
  // False once the owner is destroyed. A callback without a scene object for an owner is always alive.
  bool IsOwnerAlive() const { return owner_ == ObjectId{} || Objects::IsAlive(owner_); }
  bool IsOwnedBy(const Object* object) const { return owner_ == object->Id(); }
  bool operator==(const CallbackIdentity&) const = default;

 protected:
  template <class Owner, class Code>
  void Identify(Owner* owner, Code code) {
    if constexpr (std::derived_from<Owner, Object>) {
      owner_ = static_cast<const Object*>(owner)->Id();
    } else {
      plainOwner_ = owner;
    }
    // The code is a pointer, and its own bits are what identify it.
    static_assert(sizeof code <= sizeof code_);     // NOLINT(bugprone-sizeof-expression)
    std::memcpy(code_.data(), &code, sizeof code);  // NOLINT(bugprone-sizeof-expression)
  }

  bool IsOwnerReclaimed() const { return owner_ != ObjectId{} && !Objects::Find(owner_); }

 private:
  ObjectId owner_;
  const void* plainOwner_ = nullptr;
  std::array<uintptr_t, 2> code_{};
};

// Something to call later:
//   {this, &Window::Close}        equal to every other of that owner and method
//   &Shop::Open                   a static function
//   {this, [this, slot] { ... }}  a closure, equal only to its copies
// A destroyed owner is still called until it is reclaimed; ask `IsOwnerAlive` where that would be wrong.
// Calling an empty callback does nothing.
template <class... Args>
class Callback : public CallbackIdentity {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  Callback(void (*function)(Args...)) : call_(std::make_shared<Function>(function)) {
    Identify<void>(nullptr, function);
  }

  template <class Owner, class Code>
  Callback(Owner* owner, Code code) {
    if constexpr (std::is_member_function_pointer_v<Code>) {
      call_ = std::make_shared<Function>(
          [owner, code](Args... args) { (owner->*code)(std::forward<Args>(args)...); });
      Identify(owner, code);
    } else {
      call_ = std::make_shared<Function>(std::move(code));
      Identify(owner, call_.get());
    }
  }

  template <class Owner, class Code>
  Callback(const Ref<Owner>& owner, Code code) : Callback(&*owner, std::move(code)) {}

  // A closure that captures no scene object other than by handle.
  static Callback Unowned(std::function<void(Args...)> closure) {
    return Callback(static_cast<void*>(nullptr), std::move(closure));
  }

  explicit operator bool() const { return call_ && !IsOwnerReclaimed(); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = call_;  // The call may overwrite this very callback.
    (*running)(std::forward<Args>(args)...);
  }

 private:
  using Function = std::function<void(Args...)>;
  std::shared_ptr<const Function> call_;
};

// A list of callbacks, called in the order of adding. One may be listed twice. The list may be changed
// while it is being raised; that raising still calls those that were listed when it began.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  void operator+=(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    if (listener) listeners_.push_back(std::move(listener));
  }

  // Removes the newest equal entry, if there is one.
  void operator-=(const Listener& listener) {
    const auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
    if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
  }

  // Adds what the other list holds now.
  void Append(Event other) {
    for (Listener& listener : other.listeners_) *this += std::move(listener);
  }

  void RemoveOwnedBy(const Object* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }

  void Clear() { listeners_.clear(); }
  bool Contains(const Listener& listener) const { return std::ranges::count(listeners_, listener) > 0; }
  explicit operator bool() const { return !listeners_.empty(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace karvoss
