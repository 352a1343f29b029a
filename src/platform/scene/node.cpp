/*
 * Keeps the tree of nodes: the links between them, their activity, their destruction and the
 * search for components. Nodes without a parent stand in roots, and Siblings() picks the list that
 * applies. SetActive, SetParent and DestroyNow go through RefreshActivity, which updates the whole
 * subtree before it refreshes the components concerned. Hooks may change the tree while these
 * methods run, which is why some lists are copied first and states are set before the hooks.
 */
#include "platform/scene/node.h"

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"
#include "platform/scene/tree_builder.h"

namespace karvoss {
namespace {

std::vector<Ref<Node>> roots;

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  TreeBuilder builder;
  const Ref<Node> node = builder.AddNode(std::move(name), {});
  // Copied once: a later change of the parent's layer does not reach the node.
  if (parent) node->layer_ = parent->layer_;
  builder.Finish(parent);
  return node;
}

std::vector<Ref<Node>> Node::Roots() { return roots; }

std::string Node::Path() const { return parent_.Readable() ? parent_->Path() + "/" + name : name; }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw Failure("there is no layer {}", layer);
  if (std::exchange(layer_, layer) == layer) return;
  // Walks a copy, since a hook may add components to this node. The children keep their layers.
  for (const Ref<Component>& component : std::vector(components_)) component->Run(&Component::OnLayerChanged);
}

void Node::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  CollectActivityChanges(changed);
  ApplyActivityChanges(std::move(changed));
}

// The whole tree has its new state before the first hook runs, so hooks can find and switch each other.
void Node::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
  // A root has no parent to ask, so inWorld_ decides for it.
  const bool active = active_ && !dying_ && (parent_ ? parent_->activeInScene_ : inWorld_);
  // The children's activity follows from this node's, so when it stays the same they need no
  // visit.
  if (std::exchange(activeInScene_, active) == active) return;
  for (const Ref<Component>& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component);
  }
  for (const Ref<Node>& child : children_) child->CollectActivityChanges(changed);
}

void Node::ApplyActivityChanges(std::vector<Ref<Component>> changed) {
  // Stable, so that among equal orders a parent's components come before those of its children.
  std::ranges::stable_sort(changed, {}, [](const Ref<Component>& component) { return component->Order(); });
  for (const Ref<Component>& component : changed) component->Refresh();
}

void Node::DestroyNow() {
  // Setting dying_ at once keeps a hook from starting the same destruction again.
  if (IsDestroyed() || std::exchange(dying_, true)) return;
  // With dying_ set this switches the whole subtree off, before the components take their
  // farewell.
  RefreshActivity();
  for (const Ref<Component>& component : GetAllInChildren<Component>(Hidden::Include))
    component->BidFarewell();
  if (IsDestroyed()) return;  // A hook destroyed an ancestor.
  Unlink();
  MarkTreeDestroyed();
}

void Node::MarkTreeDestroyed() {
  MarkDestroyed();
  dying_ = true;
  for (const Ref<Component>& component : components_) component->MarkDestroyed();
  for (const Ref<Node>& child : children_) child->MarkTreeDestroyed();
}

Ref<Node> Node::Root() { return parent_.Readable() ? parent_->Root() : Ref(this); }

std::vector<Ref<Node>>& Node::Siblings() const { return parent_.Readable() ? parent_->children_ : roots; }

void Node::Unlink() { std::erase(Siblings(), Ref(this)); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  // A reference that tests false becomes an empty one, so that it compares and links like no
  // parent at all.
  if (!parent) parent = {};
  if (parent == parent_ || dying_) return;
  if (parent && parent->IsWithin(this)) throw Failure("{} cannot become its own descendant", Path());
  // Taken before parent_ changes, while the pose still follows from the old parent.
  const WorldPose before = World();
  scene_ = SceneName();
  inWorld_ = true;
  Unlink();
  parent_ = parent;
  Siblings().emplace_back(this);
  MarkMoved();
  if (keep == Keep::WorldPose) {
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent is flattened
    // to 0 along an axis there is nothing to divide by, and the local scale stays as it was.
    const Vec3 above = parent ? parent->WorldScale() : Vec3{1};
    if (above.x * above.y * above.z != 0) SetLocalScale(before.scale / above);
    SetRotation(before.rotation);
    SetPosition(before.matrix[3]);
  }
  for (const Ref<Component>& component : std::vector(components_))
    component->Run(&Component::OnParentChanged);
  // Needed because the new parent may be inactive where the old one was not, or the reverse.
  RefreshActivity();
}

// A node counts as within itself, so SetParent also refuses a node as its own parent.
bool Node::IsWithin(Ref<Node> ancestor) const {
  return Id() == ancestor.Id() || (parent_.Readable() && parent_->IsWithin(ancestor));
}

void Node::KeepAcrossScenes() { Root()->scene_.clear(); }

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Failure("{} has no child {}", Path(), index);
  return children_[index];
}

// Goes through direct children step by step and settles on the first of each name: for "A/B" a
// second A is not tried when the first has no B.
Ref<Node> Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const Ref<Node>& child : children_) {
    if (child->name == path.substr(0, slash))
      return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
  }
  return {};
}

int Node::SiblingIndex() const {
  const auto& siblings = Siblings();
  // A node that is not in the list gives the number of siblings.
  return static_cast<int>(std::ranges::find(siblings, Id(), &Ref<Node>::Id) - siblings.begin());
}

// The index counts with the node already taken out: moving A to 2 in A, B, C, D gives B, C, A, D.
// Clamping lets a large index mean the end.
void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, Ref(this)) == 0) return;
  siblings.emplace(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<Component> Node::Add(const ComponentClass& type) {
  if (IsDestroyed()) throw Failure("{} is destroyed and takes no component", Path());
  const Ref<Component> component = TreeBuilder::AddComponent(this, type);
  component->Run(&Component::OnLoaded);
  component->Refresh();
  return component;
}

// Visits the node's own components first, then goes up or depth first down, until stopsAt returns
// true; the result tells whether it did. Children switched off are passed over unless the reach is
// Descendants, but the starting node's own switch is not tested.
bool Node::VisitComponents(Reach reach, FunctionRef<bool(Component*)> stopsAt) const {
  for (const Ref<Component>& component : components_) {
    if (Component* readable = component.Readable(); readable && stopsAt(readable)) return true;
  }
  if (reach == Reach::Self) return false;
  if (reach == Reach::Ancestors) return parent_.Readable() && parent_->VisitComponents(reach, stopsAt);
  return std::ranges::any_of(children_, [&](const Ref<Node>& child) {
    return (child->active_ || reach == Reach::Descendants) && child->VisitComponents(reach, stopsAt);
  });
}

Component* Node::FindComponent(Test test, Reach reach) const {
  Component* found = nullptr;
  VisitComponents(reach, [&](Component* component) {
    if (test(component)) found = component;
    return found != nullptr;
  });
  return found;
}

std::vector<Component*> Node::FindComponents(Test test, Reach reach) const {
  std::vector<Component*> found;
  VisitComponents(reach, [&](Component* component) {
    if (test(component)) found.push_back(component);
    // Keeps the walk going, so that it collects all matches instead of ending at the first.
    return false;
  });
  return found;
}

}  // namespace karvoss
