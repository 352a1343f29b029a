/*
 * Builds nodes and components from plans in two passes. AddNode creates a node, applies its
 * members and goes on to its children, while the fields of components are only noted in unread_.
 * ReadFields fills them in afterwards, when the targets of their references exist. Reporting wraps
 * the single steps, so one failure does not stop the others.
 */
#include "platform/scene/format/plan_builder.h"

#include "platform/scene/format/references.h"

namespace karvoss {
namespace {

// Catches std::exception and not just Failure, since std::stoi throws kinds of its own when a path
// holds a bad number.
void Reporting(const NodePlan& plan, const Object& object, FunctionRef<void()> build) {
  try {
    build();
  } catch (const std::exception& error) {
    Log::Write({LogKind::Error, error.what(), fmt::format("{}: {}", plan.file, object.Path())});
  }
}

}  // namespace

Ref<Node> PlanBuilder::AddNode(const NodePlan& plan, Ref<Node> parent, int layer) {
  const Ref<Node> node = tree_.AddNode(plan.name, parent);
  TreeBuilder::SetLayer(node, layer);
  for (const Json::Member& member : plan.members.Members()) {
    if (!member.value.IsNull()) Reporting(plan, *node, [&] { AddMember(plan, node, member); });
  }
  // The layer is read back from the node, so a "layer" member also holds for the children, unless
  // they name their own.
  for (const NodePlan& child : plan.children) AddNode(child, node, node->Layer());
  return node;
}

void PlanBuilder::AddMember(const NodePlan& plan, Ref<Node> node, const Json::Member& member) {
  if (member.name == "layer") {
    TreeBuilder::SetLayer(node, Layers::Get(member.value.AsString()));
  } else if (TableOf<Node>().FindField(member.name)) {
    ReadJsonFields(TableOf<Node>(), &*node, Json::Object{member});
  } else {
    // "Class#2" is a second component of the class.
    const ComponentClass& type = ComponentRegistry::Get(member.name.substr(0, member.name.find('#')));
    unread_.push_back({TreeBuilder::AddComponent(node, type), &member.value, &plan});
  }
}

TreeBuilder& PlanBuilder::ReadFields() {
  for (const Unread& unread : unread_) {
    Component& component = *unread.component;
    const PathResolver references(component.node, tree_.Trees());
    // One by one, so that a faulty field does not cost the component its others.
    Reporting(*unread.plan, component, [&] {
      for (const Json::Member& field : unread.fields->Members()) {
        Reporting(*unread.plan, component,
                  [&] { ReadJsonFields(component.Fields(), &component, Json::Object{field}, &references); });
      }
    });
  }
  return tree_;
}

}  // namespace karvoss
