// The one header that a component needs: it brings in nodes, handles, callbacks, routines, field tables,
// frame time and the log.
#pragma once

#include <typeinfo>

#include "platform/log/log.h"
#include "platform/reflect/fields.h"
#include "platform/scene/callback.h"
#include "platform/scene/node.h"
#include "platform/scene/routine.h"
#include "platform/state/process_state.h"
#include "platform/time/time.h"

namespace karvoss {

// Behaviour attached to a node. What a hook throws is logged, and the frame goes on.
class Component : public Object {
 public:
  // The node that carries it. Set before any hook, but not yet in the constructor.
  Ref<Node> node;

  // The fields have been read or copied, or it was added in code. Runs on hidden nodes and templates too.
  virtual void OnLoaded() {}
  // Once, when its node is first active in a scene, whether or not the component is enabled.
  virtual void OnCreate() {}
  // Each time it starts and stops running, that is, being enabled on an active node.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before its first frame or physics step; not inside the call that created it.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  // After all frame hooks, routines and animators.
  virtual void OnLateFrame() {}
  // Only if it was created.
  virtual void OnDestroy() {}

  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

  // The window's events reach every component on an active node.
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // Among components whose hooks are due together, lower goes first; equals go in the order of enabling.
  virtual int Order() const { return 0; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in its scene.
  bool IsRunning() const { return running_; }

  // Runs the routine up to its first wait. It ends when this component's node is hidden or the component is
  // destroyed, but not when it is merely disabled. On a hidden node nothing starts.
  RoutineHandle Start(Routine routine) { return Routines::Start(*this, std::move(routine)); }
  void StopAllRoutines() { Routines::StopAll(*this); }

  const ComponentClass& Class() const { return *class_; }
  const FieldTable& Fields() const;
  std::string ClassName() const;
  std::string Path() const override;
  void DestroyNow() override;

 private:
  friend class Node;
  friend class Frames;
  friend class HookList;
  friend class Routines;
  friend class TreeBuilder;

  void Run(void (Component::*hook)());
  void Refresh();
  void BidFarewell();

  const ComponentClass* class_ = nullptr;
  uint64_t enabledAs_ = 0;  // Which enabling, of all in this run, started it running.
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
  bool hostsRoutines_ = false;

  KV_RECORD(Component, (enabled, IsEnabled, SetEnabled), SetEnabled);
};

// What the engine knows of a component's class without its field table.
struct ComponentClass {
  Component* (*create)();
  const std::type_info* type;
  const std::type_info* describedType;  // The nearest class with KV_FIELDS.
  // Most components have no per-frame hooks, and then cost no frame time.
  bool hasPhysicsStep;
  bool hasFrame;
  bool hasLateFrame;
  // Whether one class derives from another is asked of the language's own matching of a thrown pointer to
  // a handler, which needs no object of either class.
  void (*throwPointer)();
  bool (*catchesPointer)(void (*thrower)());

  bool IsKindOf(const ComponentClass& base) const {
    return this == &base || base.catchesPointer(throwPointer);
  }
};

template <class T>
const ComponentClass& ClassOf() {
  using Inherited = void (Component::*)();
  static const ComponentClass type{
      .create = []() -> Component* { return new T; },
      .type = &typeid(T),
      .describedType = &typeid(typename T::DescribedClass),
      .hasPhysicsStep = !requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, .hasFrame = !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    .hasLateFrame = !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; },
    .throwPointer = [] { throw static_cast<const T*>(nullptr); }, .catchesPointer = [](void (*thrower)()) {
      try {
        thrower();
      } catch (const T*) {
        return true;
      } catch (...) {
      }
      return false;
    },
};  // namespace karvoss
return type;
}

// The component classes that content can name.
class ComponentRegistry {
 public:
  template <class... Classes>
  static bool Register() {
    (RegisterOne<Classes>(), ...);
    return true;
  }

  // By its name without namespaces. Throws when there is no such class.
  static const ComponentClass& Get(std::string_view name);

  // For the content check: the classes registered, those that content has asked for by name since the
  // start, and those that some code adds with Node::Add<T>, whether that code has run or not.
  static std::vector<const ComponentClass*> All();
  static std::vector<const ComponentClass*> Named();
  static std::vector<const ComponentClass*> AddedInCode();
  static bool MarkAddedInCode(const ComponentClass& type);

 private:
  template <class T>
  static void RegisterOne() {
    if constexpr (!std::is_abstract_v<T>) RegisterClass(ClassOf<T>());
    if constexpr (std::same_as<typename T::DescribedClass, T>) RegisterTable(typeid(T), &TableOf<T>);
  }
  static void RegisterClass(const ComponentClass& type);
};

// Each Add<T> that the code holds instantiates this, before main, so that the check knows what code makes.
template <class T>
struct AddedInCode {
  static inline const bool marked = ComponentRegistry::MarkAddedInCode(ClassOf<T>());
};

template <class T>
const ComponentClass& ClassAddedInCode() {
  static_cast<void>(AddedInCode<T>::marked);
  return ClassOf<T>();
}

}  // namespace karvoss

// Lets content name these component classes. Write it in their .cpp file, also for an abstract class with
// fields. The classes that their `Ref` fields point to must be complete there.
#define KV_REGISTER(...)                                              \
  [[maybe_unused]] static const bool KV_JOIN(kRegistered, __LINE__) = \
      ::karvoss::ComponentRegistry::Register<__VA_ARGS__>()
