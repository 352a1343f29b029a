/*
 * Finds the method that a call names, on the target node first and then on its components, and
 * either runs it or, in Validate, only proves that it exists.
 */
#include "platform/scene/calls.h"

#include "platform/scene/format/references.h"

namespace karvoss {
namespace {

std::pair<Object*, const MethodInfo*> FindMethod(Ref<Node> target, std::string_view call) {
  const size_t dot = call.find('.');
  // "Shop.Open" gives "Open", sought on components of class Shop. Without a dot, npos + 1 wraps to
  // 0 and the first component with the method wins.
  const std::string_view name = call.substr(dot + 1);
  if (const MethodInfo* method = TableOf<Node>().FindMethod(call)) return {&*target, method};
  for (const Ref<Component>& component : target->ComponentsView()) {
    if (dot != call.npos && component->ClassName() != call.substr(0, dot)) continue;
    if (const MethodInfo* method = component->Fields().FindMethod(name)) return {&*component, method};
  }
  throw Failure("nothing on {} has a method \"{}\"", target->Path(), call);
}

}  // namespace

void Call::operator()() const {
  if (!target) return;
  const auto [object, method] = FindMethod(target, call);
  const PathResolver references(target);
  method->Call(object, with, &references);
}

void Call::Validate() const {
  if (!target) throw Failure("the call \"{}\" has no target", call);
  FindMethod(target, call);
}

void Invoke(Calls calls) {
  for (const Call& call : calls) call();
}

}  // namespace karvoss
