// Searches over all loaded scenes. They find active nodes only, in a stable order.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

std::vector<Ref<Node>> FindNodes(FunctionRef<bool(const Node&)> matches);
Ref<Node> FindNamed(std::string_view name);
Ref<Node> FindTagged(std::string_view tag);
std::vector<Ref<Node>> FindAllTagged(std::string_view tag);

template <class T>
Ref<T> FindFirst() {
  for (const Ref<Node>& root : Node::Roots()) {
    if (const Ref<T> found = root->IsActiveInScene() ? root->GetInChildren<T>() : nullptr) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> all;
  for (const Ref<Node>& root : Node::Roots()) {
    if (root->IsActiveInScene()) std::ranges::copy(root->GetAllInChildren<T>(), std::back_inserter(all));
  }
  return all;
}

// The scene's controller of that class, remembered until it is destroyed; empty when the scene has none.
template <class T>
Ref<T> SceneInstance() {
  static Ref<T> cached;
  if (!cached) cached = FindFirst<T>();
  return cached;
}

// The one service of that class, made on first use on a node that is kept across scenes. It is on record
// before its creation hook runs, so that hook may ask for it again.
template <class T>
Ref<T> PersistentInstance(std::string_view holderName) {
  static Ref<T> instance;
  if (instance) return instance;
  const Ref<Node> holder = Node::Create(std::string(holderName));
  holder->KeepAcrossScenes();
  holder->SetActive(false);
  instance = holder->Add<T>();
  holder->SetActive(true);
  return instance;
}

}  // namespace karvoss
