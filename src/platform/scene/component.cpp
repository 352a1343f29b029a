/*
 * Registers component classes by short name and drives each component through its hooks.
 * SetEnabled and BidFarewell both go through Refresh, which compares the state flags with what the
 * node and component now call for and runs the hooks that are due.
 */
#include "platform/scene/component.h"

#include <set>

#include "platform/scene/frames.h"

namespace karvoss {
namespace {

// Classes from different namespaces may share a short name; Get throws only once such a name is
// asked for.
std::multimap<std::string, const ComponentClass*, std::less<>>& Classes() {
  static std::multimap<std::string, const ComponentClass*, std::less<>> classes;
  return classes;
}

std::set<const ComponentClass*>& NamedClasses() {
  static std::set<const ComponentClass*> named;
  return named;
}

std::set<const ComponentClass*>& ClassesAddedInCode() {
  static std::set<const ComponentClass*> added;
  return added;
}

uint64_t enablings = 0;

}  // namespace

KV_REGISTER(Component);

void ComponentRegistry::RegisterClass(const ComponentClass& type) {
  Classes().emplace(ShortTypeName(*type.type), &type);
}

const ComponentClass& ComponentRegistry::Get(std::string_view name) {
  const size_t count = Classes().count(name);
  if (count == 0) throw Failure("there is no component class \"{}\"", name);
  if (count > 1) throw Failure("more than one component class is called \"{}\"", name);
  const ComponentClass& type = *Classes().find(name)->second;
  NamedClasses().insert(&type);
  return type;
}

std::vector<const ComponentClass*> ComponentRegistry::All() {
  std::vector<const ComponentClass*> all;
  for (const auto& [name, type] : Classes()) all.push_back(type);
  return all;
}

std::vector<const ComponentClass*> ComponentRegistry::Named() {
  return {NamedClasses().begin(), NamedClasses().end()};
}

std::vector<const ComponentClass*> ComponentRegistry::AddedInCode() {
  return {ClassesAddedInCode().begin(), ClassesAddedInCode().end()};
}

bool ComponentRegistry::MarkAddedInCode(const ComponentClass& type) {
  return ClassesAddedInCode().insert(&type).second;
}

const FieldTable& Component::Fields() const { return RegisteredTable(*class_->describedType); }

std::string Component::ClassName() const { return ShortTypeName(typeid(*this)); }

std::string Component::Path() const {
  return fmt::format("{} ({})", node.Readable() ? node->Path() : "?", ClassName());
}

void Component::SetEnabled(bool enabled) {
  // Before creation only the flag changes; Refresh reads it when the node is first shown.
  if (std::exchange(enabled_, enabled) != enabled && created_) Refresh();
}

void Component::Run(void (Component::*hook)()) {
  Guarded(this, [this, &hook] { (this->*hook)(); });
}

// Any hook may switch the node or the component again, so the state is read afresh after each.
void Component::Refresh() {
  const auto isShown = [this] { return !dying_ && node->IsActiveInScene(); };
  // The flag is set before the hook runs, so a Refresh from inside OnCreate cannot create twice.
  if (isShown() && !std::exchange(created_, true)) Run(&Component::OnCreate);
  const bool running = enabled_ && isShown();
  // Also stored before the hook: if OnEnable disables the component, the nested Refresh sees it
  // running and calls OnDisable.
  if (std::exchange(running_, running) == running) return;
  // Counts up from 1, so a later enabling has a higher number; 0 means not running.
  enabledAs_ = running ? ++enablings : 0;
  if (running) Frames::Enrol(*this);
  Run(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::BidFarewell() {
  // Once dying_ is set, Refresh counts the component as hidden, so a running one gets OnDisable
  // before OnDestroy. A repeated call returns at once.
  if (std::exchange(dying_, true)) return;
  Refresh();
  if (created_) Run(&Component::OnDestroy);
  StopAllRoutines();
}

void Component::DestroyNow() {
  if (IsDestroyed()) return;
  BidFarewell();
  std::erase(node->components_, Ref(this));
  MarkDestroyed();
}

}  // namespace karvoss
