// Making objects: from a template file, or as a copy of a living object.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

// A template is a tree of nodes that lies outside every scene. It can be read and changed like any other, but
// no hook except `OnLoaded` ever runs in it.
class Templates {
 public:
  // The root of "<path>.template.json"; empty, silently, when there is no such file.
  static Ref<Node> Load(std::string_view path);

  template <class T>
  static Ref<T> Load(std::string_view path) {
    const Ref<Node> root = Load(path);
    return root ? root->Get<T>() : nullptr;
  }

  // Builds a node written in the scene format straight into the active scene.
  static Ref<Node> Build(const Json& description, Ref<Node> parent = {});

  static void DestroyAll();
};

// Copies a template or a living node: its children, its components and their listed fields. References within
// the tree point into the copy; listeners added by code stay behind. The copy has the source's name, and its
// creation and enable hooks run inside the call. This form keeps the source's local pose.
Ref<Node> Instantiate(Ref<Node> source, Ref<Node> parent = {});
// At a world pose.
Ref<Node> Instantiate(Ref<Node> source, Vec3 position, Quat rotation, Ref<Node> parent = {});

// Copies the component's whole node and returns the component's copy.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, Ref<Node> parent = {}) {
  return Instantiate(source->node, parent)->template Get<T>();
}

template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, Vec3 position, Quat rotation, Ref<Node> parent = {}) {
  return Instantiate(source->node, position, rotation, parent)->template Get<T>();
}

}  // namespace karvoss
