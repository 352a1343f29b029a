/*
 * Keeps the slot table behind the handles and destroys objects in two steps. A constructor takes a
 * free slot and its generation. Destruction at first only marks the slot, so handles can still
 * read the object; Reclaim later deletes what is marked and unpinned, which frees the slot.
 * Destroy merely queues an id and a time, and DestroyDue works that queue off.
 */
#include "platform/scene/ref.h"

#include "platform/log/log.h"
#include "platform/state/process_state.h"
#include "platform/time/time.h"

namespace karvoss {
namespace {

struct Doomed {
  ObjectId id;
  float when;
};

std::vector<Doomed> doomed;
KV_RESETS(doomed);

}  // namespace

std::vector<Objects::Slot>& Objects::slots_ = *new std::vector<Slot>;
std::vector<uint32_t>& Objects::freeSlots_ = *new std::vector<uint32_t>;

void Objects::Reclaim() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].destroyed && slots_[i].pins == 0) delete slots_[i].object;
  }
}

void Objects::ThrowUnusable(ObjectId id) {
  if (id == ObjectId{}) throw Failure("an empty reference was used");
  throw Failure("a reference to an object of an earlier scene was used");
}

Object::Object() {
  if (Objects::freeSlots_.empty()) {
    Objects::freeSlots_.push_back(static_cast<uint32_t>(Objects::slots_.size()));
    Objects::slots_.push_back({.generation = 1});
  }
  id_.slot = Objects::freeSlots_.back();
  Objects::freeSlots_.pop_back();
  Objects::slots_[id_.slot].object = this;
  id_.generation = Objects::slots_[id_.slot].generation;
}

Object::~Object() {
  // The raised generation cuts off old handles: after a tenant with generation 3 the slot holds 4,
  // so an id with 3 finds nothing here, not even the next tenant.
  Objects::slots_[id_.slot] = {.generation = id_.generation + 1};
  Objects::freeSlots_.push_back(id_.slot);
}

void Object::MarkDestroyed() { Objects::slots_[id_.slot].destroyed = true; }

void Object::Destroy(float afterSeconds) { doomed.push_back({id_, Time::Now() + afterSeconds}); }

void Object::DestroyDue() {
  // By index: a destroy hook may doom further objects.
  for (size_t i = 0; i < doomed.size(); ++i) {
    // A copy, since a hook that dooms more objects may make the vector reallocate.
    const Doomed entry = doomed[i];
    if (entry.when <= Time::Now() && Objects::IsAlive(entry.id)) Objects::Find(entry.id)->DestroyNow();
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !Objects::IsAlive(entry.id); });
}

void ObjectPin::Hold(ObjectId id) {
  if (Objects::Find(id_)) --Objects::slots_[id_.slot].pins;
  id_ = id;
  if (Objects::Find(id_)) ++Objects::slots_[id_.slot].pins;
}

void Guarded(const Object* where, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Write({LogKind::Exception, error.what(), where ? where->Path() : ""});
  }
}

}  // namespace karvoss
