/*
 * Runs a frame as a fixed sequence of system phases, component hooks and routines. Components come
 * in through Enrol: first into awaitingStart and, once RunStartHooks reaches them, into a list for
 * each frame hook their class has. Step repeats RunStartHooks between several stages, so that
 * components enrolled by one are started before the next. Systems() holds the functions registered
 * for each phase.
 */
#include "platform/scene/frames.h"

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace karvoss {

// The running components that have one hook. Entries go stale when their component stops running and are
// swept out later, so hooks are free to switch anything.
class HookList {
 public:
  // New entries wait in added_, so a hook may enrol components while entries_ is being walked.
  void Add(Component& component) { added_.push_back({component.Order(), component.enabledAs_, &component}); }
  bool HasAdditions() const { return !added_.empty(); }

  void ForEach(FunctionRef<void(Component&)> visit) {
    MergeAdditions();
    for (const Entry& entry : entries_) {
      // Tested again here, since a hook earlier in this round may have switched the component off.
      if (IsCurrent(entry)) visit(*entry.component);
    }
  }

  void Run(void (Component::*hook)()) {
    ForEach([hook](Component& component) { component.Run(hook); });
  }

  void ForgetVisited() { entries_.clear(); }

 private:
  struct Entry {
    int order;
    uint64_t enabledAs;
    Ref<Component> component;
  };

  // An entry counts only while its component still carries the number it was enrolled under.
  static bool IsCurrent(const Entry& entry) {
    return entry.component && entry.component->enabledAs_ == entry.enabledAs;
  }

  void MergeAdditions() {
    std::erase_if(entries_, [](const Entry& entry) { return !IsCurrent(entry); });
    if (added_.empty()) return;
    entries_.insert(entries_.end(), added_.begin(), added_.end());
    added_.clear();
    std::ranges::sort(entries_, {},
                      [](const Entry& entry) { return std::pair(entry.order, entry.enabledAs); });
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
};

namespace {

HookList awaitingStart;
HookList stepHooks;
HookList frameHooks;
HookList lateHooks;
KV_RESETS(awaitingStart, stepHooks, frameHooks, lateHooks);

// Created on first use, because KV_SYSTEM registers from static initializers in other .cpp files,
// whose order is not fixed.
std::map<Phase, std::multimap<int, void (*)()>>& Systems() {
  static std::map<Phase, std::multimap<int, void (*)()>> systems;
  return systems;
}

}  // namespace

bool Frames::AddSystem(Phase phase, void (*system)(), int order) {
  Systems()[phase].emplace(order, system);
  return true;
}

void Frames::RunPhase(Phase phase) {
  for (const auto& [order, system] : Systems()[phase]) Guarded(nullptr, system);
}

void Frames::Enrol(Component& component) {
  if (!component.started_) return awaitingStart.Add(component);
  if (component.class_->hasPhysicsStep) stepHooks.Add(component);
  if (component.class_->hasFrame) frameHooks.Add(component);
  if (component.class_->hasLateFrame) lateHooks.Add(component);
}

void Frames::RunStartHooks() {
  // A start hook may enrol further components, so this goes on until none are waiting.
  while (awaitingStart.HasAdditions()) {
    awaitingStart.ForEach([](Component& component) {
      // Set before Enrol, which would otherwise put the component back into awaitingStart.
      component.started_ = true;
      Enrol(component);
      component.Run(&Component::OnStart);
    });
    // Without this the next round would start the same components again.
    awaitingStart.ForgetVisited();
  }
}

// A frame may hold no physics step or several; the AfterPhysics phase runs once in either case.
void Frames::StepPhysics() {
  while (Time::NextPhysicsStep()) {
    RunPhase(Phase::BeforePhysics);
    stepHooks.Run(&Component::OnPhysicsStep);
    RunPhase(Phase::Physics);
    Routines::Resume(Wait::Stage::PhysicsStep);
    RunStartHooks();
  }
  RunPhase(Phase::AfterPhysics);
}

void Frames::Step(double realSeconds, const std::function<void()>& draw) {
  Time::BeginFrame(realSeconds);
  Scenes::CarryOutRequests();
  RunStartHooks();
  RunPhase(Phase::Background);
  RunPhase(Phase::Input);
  RunStartHooks();
  StepPhysics();
  frameHooks.Run(&Component::OnFrame);
  RunStartHooks();
  Routines::Resume(Wait::Stage::Frame);
  RunStartHooks();
  RunPhase(Phase::Animation);
  RunStartHooks();
  // No start hooks run after this point, so components enrolled from here on are started in the
  // next frame.
  lateHooks.Run(&Component::OnLateFrame);
  RunPhase(Phase::Layout);
  RunPhase(Phase::Effects);
  if (draw) draw();
  Routines::Resume(Wait::Stage::EndOfFrame);
  // Comes after drawing and the last routines, so both still find the objects that are due.
  Object::DestroyDue();
  RunPhase(Phase::EndOfFrame);
}

}  // namespace karvoss
