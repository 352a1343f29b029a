// Work that spans frames. A routine is a coroutine that returns `Routine` and takes its arguments by value;
// it is never a capturing lambda. `Component::Start` runs it up to its first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/ref.h"

namespace karvoss {

class Component;
struct RoutineTask;

// What a routine waits for; made by the functions below.
struct Wait {
  enum class Stage { Frame, EndOfFrame, PhysicsStep };

  Stage stage = Stage::Frame;
  std::function<bool()> isOver;  // Empty: over at the next such stage.
  bool mayBeOverAtOnce = false;
};

// These two also resume while game time is stopped.
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {Wait::Stage::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Stage::PhysicsStep}; }
// Both last at least until the next frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
// Asked at once, then every frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Stage::Frame, std::move(condition), true};
}

// Refers to a started routine. Awaiting it waits for that routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  // Harmless on an empty or finished one. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

// Awaiting a routine runs it as a part of the waiting one: they end together, and its errors pass up.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  class promise_type {
   public:
    promise_type() = default;

    // A method's component is pinned, since the routine may run on a host that outlives its scene.
    template <class Self, class... Args>
      requires std::derived_from<Self, Component>
    explicit promise_type(Self& self, Args&...) {
      Pin(self);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error_ = std::current_exception(); }

    struct Suspension {
      promise_type& promise;
      bool over;

      bool await_ready() const { return over; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const { promise.RethrowInnerError(); }
    };

    Suspension await_transform(Wait wait);
    Suspension await_transform(Routine inner);
    Suspension await_transform(RoutineHandle other);

   private:
    friend class Routine;
    friend class Routines;
    void Pin(const Component& component);
    void RethrowInnerError();

    Wait wait_;
    std::unique_ptr<Routine> inner_;
    std::exception_ptr error_;
    ObjectPin component_;
    ObjectPin node_;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame_(frame) {}

  // Runs to the next wait and returns it; null when the routine has ended.
  const Wait* Advance();

  Frame frame_;
};

// The scheduler. The game goes through `Component::Start`.
class Routines {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void StopAll(Component& host);
  static void Resume(Wait::Stage stage);

 private:
  static void Advance(RoutineTask& task);
};

}  // namespace karvoss
