/*
 * Runs coroutines as tasks, each tied to a host component. Start lists a task and runs it to its
 * first wait; Resume asks the waits of one stage and advances the tasks whose wait is over.
 * Stopping a task marks it but leaves it in the list, which Resume prunes after its loop, so
 * indexes hold while routines start and stop others.
 */
#include "platform/scene/routine.h"

#include "platform/scene/component.h"

namespace karvoss {

struct RoutineTask {
  Ref<Component> host;
  std::optional<Routine> routine;
  const Wait* wait = nullptr;
  int64_t waitingSince = 0;  // A frame number.
  bool executing = false;
  bool ended = false;

  void End() {
    ended = true;
    // A coroutine must not be destroyed while it runs, so one that stops itself is only marked
    // here; Routines::Advance calls End again once it has suspended.
    if (!executing) routine.reset();
  }
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;
KV_RESETS(tasks);

bool IsDue(const RoutineTask& task, Wait::Stage stage) {
  if (task.ended || task.wait->stage != stage) return false;
  // A frame wait begun in frame 7 is over in frame 8 at the earliest; the other stages may come up
  // within the same frame.
  return stage != Wait::Stage::Frame || task.waitingSince < Time::Frame();
}

}  // namespace

Wait Seconds(float gameSeconds) {
  return {.isOver = [end = Time::Now() + gameSeconds] { return !(Time::Now() < end); }};
}

Wait RealSeconds(float seconds) {
  return {.isOver = [end = Time::Real() + seconds] { return !(Time::Real() < end); }};
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->ended;
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->End();
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Wait wait) {
  wait_ = std::move(wait);
  return {*this, wait_.mayBeOverAtOnce && wait_.isOver()};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(Routine inner) {
  inner_ = std::make_unique<Routine>(std::move(inner));
  return {*this, false};
}

Routine::promise_type::Suspension Routine::promise_type::await_transform(RoutineHandle other) {
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Routine::promise_type::Pin(const Component& component) {
  component_.Hold(component.Id());
  node_.Hold(component.node.Id());
}

void Routine::promise_type::RethrowInnerError() {
  // Taken out before the rethrow, so that inner_ is empty either way; the loop in Advance depends
  // on that.
  const auto finished = std::move(inner_);
  if (finished && finished->frame_.promise().error_)
    std::rethrow_exception(finished->frame_.promise().error_);
}

// The innermost routine goes first. When it ends, its Advance gives null and the outer one resumes
// in the same call; if that awaits another routine, inner_ is set again and the loop runs it too,
// without a frame in between.
const Wait* Routine::Advance() {
  promise_type& promise = frame_.promise();
  do {
    if (const Wait* wait = promise.inner_ ? promise.inner_->Advance() : nullptr) return wait;
    frame_.resume();
  } while (promise.inner_);
  return frame_.done() ? nullptr : &promise.wait_;
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
  if (host.IsDestroyed() || !host.node->IsActiveInScene()) {
    Log::Info("{}: a routine cannot start on a hidden object", host.Path());
    return {};
  }
  const auto task = std::make_shared<RoutineTask>();
  task->host = &host;
  task->routine.emplace(std::move(routine));
  // Listed before it first runs, so that a StopAll from within the routine finds it.
  tasks.push_back(task);
  host.hostsRoutines_ = true;
  Advance(*task);
  return RoutineHandle(task);
}

void Routines::StopAll(Component& host) {
  if (!std::exchange(host.hostsRoutines_, false)) return;
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->host.Id() == host.Id()) tasks[i]->End();
  }
}

void Routines::Resume(Wait::Stage stage) {
  // Those that start meanwhile have had their turn.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (!IsDue(task, stage)) continue;
    // Stays empty when the condition throws; the error is then logged and the task ends, rather
    // than being asked again.
    std::optional<bool> over;
    Guarded(task.host.Readable(), [&] { over = !task.wait->isOver || task.wait->isOver(); });
    if (!over) task.End();
    if (over == true && !task.ended) Advance(task);
  }
  std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Routines::Advance(RoutineTask& task) {
  task.executing = true;
  task.wait = task.routine->Advance();
  task.executing = false;
  task.waitingSince = Time::Frame();
  if (const auto error = task.routine->frame_.promise().error_) {
    Guarded(task.host.Readable(), [&] { std::rethrow_exception(error); });
  }
  if (!task.wait || task.ended) task.End();
}

}  // namespace karvoss
