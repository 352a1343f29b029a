// Scene objects and the handles that refer to them.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace karvoss {

class Object;

// Which object a handle means. Slots are reused; the generation tells their tenants apart.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // No object has generation 0.

  auto operator<=>(const ObjectId&) const = default;
};

// Owns every node and component. A destroyed object stays readable until it is reclaimed, at the next
// whole-scene change.
class Objects {
 public:
  // Also finds a destroyed object, but not a reclaimed one.
  static Object* Find(ObjectId id) {
    return id.slot < slots_.size() && slots_[id.slot].generation == id.generation ? slots_[id.slot].object
                                                                                  : nullptr;
  }
  static bool IsAlive(ObjectId id) { return Find(id) && !slots_[id.slot].destroyed; }
  // Frees the destroyed objects that no routine pins.
  static void Reclaim();
  // How many objects hold memory, destroyed ones included.
  static size_t Count() { return slots_.size() - freeSlots_.size(); }

  [[noreturn]] static void ThrowUnusable(ObjectId id);

 private:
  friend class Object;
  friend class ObjectPin;

  struct Slot {
    Object* object;
    uint32_t generation;
    int pins;
    bool destroyed;
  };

  // Never destroyed, since handles in static storage may be asked while the process ends.
  static std::vector<Slot>& slots_;
  static std::vector<uint32_t>& freeSlots_;
};

// The base of Node and Component.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  bool IsDestroyed() const { return !Objects::IsAlive(id_); }
  // Where the object is, for messages.
  virtual std::string Path() const = 0;

  // Destroys it at the end of the frame, or of the frame in which that much game time has passed.
  void Destroy(float afterSeconds = 0);
  virtual void DestroyNow() = 0;

 protected:
  Object();
  virtual ~Object();
  void MarkDestroyed();

 private:
  friend class Objects;
  friend class Frames;
  static void DestroyDue();

  ObjectId id_;
};

// Keeps a destroyed object from being reclaimed.
class ObjectPin {
 public:
  ObjectPin() = default;
  ObjectPin(const ObjectPin&) = delete;
  ObjectPin& operator=(const ObjectPin&) = delete;
  ~ObjectPin() { Hold({}); }

  void Hold(ObjectId id);

 private:
  ObjectId id_;
};

// Runs the action. What it throws is logged with the object's path, and the frame goes on.
void Guarded(const Object* where, const std::function<void()>& action);

// A non-owning handle to a node, a component, or an interface that a component implements. It tests false
// when it is empty or its object is destroyed. A destroyed object can still be used through it until it is
// reclaimed; using an empty or reclaimed handle throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : pointer_(object) {
    if constexpr (std::derived_from<U, Object>) {
      if (object) id_ = static_cast<const Object*>(object)->Id();
    } else {
      if (const auto* whole = dynamic_cast<const Object*>(object)) id_ = whole->Id();
    }
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : pointer_(other.Readable()), id_(other.Id()) {}

  explicit operator bool() const { return Objects::IsAlive(id_); }

  T* operator->() const {
    if (!Objects::Find(id_)) Objects::ThrowUnusable(id_);
    return pointer_;
  }
  T& operator*() const { return *operator->(); }

  // The object, destroyed or not, for use within this call only; null when empty or reclaimed.
  T* Readable() const { return Objects::Find(id_) ? pointer_ : nullptr; }
  ObjectId Id() const { return id_; }

  // The same object as another class or interface; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Objects::Find(id_));
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return id_ == other.Id();
  }
  bool operator==(const T* object) const { return Readable() == object; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  T* pointer_ = nullptr;
  ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace karvoss
