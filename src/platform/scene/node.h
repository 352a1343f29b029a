#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/maths/rotation.h"
#include "platform/reflect/fields.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace karvoss {

class Component;
struct ComponentClass;
template <class T>
const ComponentClass& ClassAddedInCode();

// Whether a search looks into children that are switched off.
enum class Hidden { Skip, Include };
// Which pose stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

// An object of a scene: a name, a pose, children and components.
class Node final : public Object {
 public:
  // An empty node under the parent, whose layer it takes, or at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  std::string name;
  std::string tag = "Untagged";

  std::string Path() const override;
  void DestroyNow() override;

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // The node's own switch. Hooks run inside the call; setting the state it has does nothing.
  void SetActive(bool active);
  bool IsActive() const { return active_; }
  // On, and so are all its ancestors. Never true within a template.
  bool IsActiveInScene() const { return activeInScene_; }

  // --- Hierarchy

  Ref<Node> Parent() const { return parent_; }
  Ref<Node> Root();
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  // Also true for the node itself.
  bool IsWithin(Ref<Node> ancestor) const;
  // Moves the tree out of its scene, so that it survives scene changes.
  void KeepAcrossScenes();
  // Empty for a node that is kept across scenes or is a template.
  const std::string& SceneName() { return Root()->scene_; }
  bool IsTemplate() { return Root()->isTemplate_; }

  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Hidden children count. A bad index throws.
  Ref<Node> Child(int index) const;
  // A copy, so that the loop over it may change the tree.
  std::vector<Ref<Node>> Children() const { return children_; }
  // Without the copy, for loops that change nothing.
  std::span<const Ref<Node>> ChildrenView() const { return children_; }
  // By the names of direct children, as in "Panel/Title"; empty when there is none.
  Ref<Node> FindChild(std::string_view path) const;

  int SiblingIndex() const;
  // Clamped to the list.
  void SetSiblingIndex(int index);
  void MoveToFirstSibling() { SetSiblingIndex(0); }
  void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // --- Pose

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEuler() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales above it; exact unless a turned child is stretched.
  Vec3 WorldScale() const { return World().scale; }
  const Mat4& WorldMatrix() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  // Differs from its last reading whenever this node or an ancestor has moved since.
  uint32_t PoseVersion() const { return World().version; }
  // Whoever keeps copies of where some nodes are, as the physics does, watches them, and can then tell from
  // one number whether any watched node has moved since it last looked, instead of asking each.
  void Watch(bool watched) { watchers_ += watched ? 1 : -1; }
  static uint64_t WatchedMoves() { return watchedMoves_; }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  // About the node's own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

  Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

  // --- Components. T may be a base class or an interface. Searches are depth-first, this node first.

  // On a node that is active in its scene, the creation and enable hooks run inside the call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&*Add(ClassAddedInCode<T>()));
  }
  Ref<Component> Add(const ComponentClass& type);

  template <class T>
  Ref<T> Get() const {
    return Cast<T>(FindComponent(&Is<T>, Reach::Self));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
    return Cast<T>(FindComponent(&Is<T>, Downwards(hidden)));
  }
  template <class T>
  Ref<T> GetInParents() const {
    return Cast<T>(FindComponent(&Is<T>, Reach::Ancestors));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return CastAll<T>(Reach::Self);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
    return CastAll<T>(Downwards(hidden));
  }
  // For loops that add and destroy nothing.
  std::span<const Ref<Component>> ComponentsView() const { return components_; }

  // The nodes at the top of all loaded scenes and those kept across scenes, in a stable order.
  static std::vector<Ref<Node>> Roots();

 private:
  friend class Component;
  friend class TreeBuilder;

  enum class Reach { Self, ShownDescendants, Descendants, Ancestors };
  using Test = bool (*)(Component*);

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    uint32_t version = 0;
  };

  Node() = default;

  template <class T>
  static bool Is(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
  }
  template <class T>
  static Ref<T> Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  std::vector<Ref<T>> CastAll(Reach reach) const {
    std::vector<Ref<T>> found;
    for (Component* component : FindComponents(&Is<T>, reach)) found.push_back(Cast<T>(component));
    return found;
  }
  static Reach Downwards(Hidden hidden) {
    return hidden == Hidden::Skip ? Reach::ShownDescendants : Reach::Descendants;
  }
  Component* FindComponent(Test test, Reach reach) const;
  std::vector<Component*> FindComponents(Test test, Reach reach) const;
  bool VisitComponents(Reach reach, FunctionRef<bool(Component*)> stopsAt) const;

  const WorldPose& World() const {
    if (worldIsStale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkMoved();

  std::vector<Ref<Node>>& Siblings() const;
  void Unlink();
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Ref<Component>>& changed);
  static void ApplyActivityChanges(std::vector<Ref<Component>> changed);
  void MarkTreeDestroyed();

  Ref<Node> parent_;
  std::vector<Ref<Node>> children_;
  std::vector<Ref<Component>> components_;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  mutable WorldPose world_;
  mutable bool worldIsStale_ = true;
  int layer_ = 0;
  bool active_ = true;
  bool activeInScene_ = false;
  bool dying_ = false;
  int watchers_ = 0;
  static inline uint64_t watchedMoves_ = 0;

  // These mean something on a root only.
  std::string scene_;
  bool inWorld_ = false;
  bool isTemplate_ = false;

  KV_RECORD(Node, name, tag, (active, IsActive, SetActive), (position, LocalPosition, SetLocalPosition),
            (rotation, LocalEuler, SetLocalEuler), (scale, LocalScale, SetLocalScale), SetActive);
};

}  // namespace karvoss
