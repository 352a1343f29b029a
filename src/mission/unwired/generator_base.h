#pragma once

#include <concepts>
#include <mutex>
#include <stack>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace karvoss::Norvane::ObjectGenerator {

// Says where an object is to stand.
template <class T>
concept IXmlNode = requires(const T& description) {
  { description.Position } -> std::convertible_to<Vec3>;
};

// Stands for an object that has been spawned.
template <class T>
concept IObjectNode = requires(const T& object) {
  { object.gameObject } -> std::convertible_to<Ref<Node>>;
};

// Streams objects along x: each is spawned as it nears the right edge of an orthographic camera's view, and
// removed once it is hidden or has fallen behind the left edge.
template <IXmlNode Description, IObjectNode Live>
class GeneratorBase : public Component {
 public:
  virtual void Init(Ref<Node> parent, Ref<Node> instance, Ref<Camera> camera, float margin,
                    int stackLength) = 0;
  virtual Live GetFreeObject() = 0;
  virtual Live SpawnNode(const Description& description) = 0;
  virtual void Restart(const std::vector<Description>& list) = 0;
  // Must take it out of `activeNodes`.
  virtual void RemoveObject(Live object) = 0;
  virtual void PushToRight(Live object) = 0;

  virtual float leftActivationPoint() const { return followCamera->node->Position().x - Reach(); }
  virtual float rightActivationPoint() const { return followCamera->node->Position().x + Reach(); }

  // In ascending order of x. This alone may be called from any thread.
  void AddObjects(const std::vector<Description>& list) {
    const std::scoped_lock lock(handOver_);
    needToAddNodes.insert(needToAddNodes.end(), list.begin(), list.end());
  }

  void OnFrame() override {
    RemovePassed();
    while (!rStack.empty() && rStack.top().Position.x < rightActivationPoint()) {
      const Description next = std::move(rStack.top());
      rStack.pop();
      activeNodes.push_back(SpawnNode(next));
    }
  }

  void OnLateFrame() override {
    if (!rStack.empty()) return;
    const std::scoped_lock lock(handOver_);
    for (; !needToAddNodes.empty(); needToAddNodes.pop_back()) rStack.push(std::move(needToAddNodes.back()));
  }

 protected:
  std::stack<Description> rStack;  // The next to be spawned is on top.
  std::stack<Live> stackNodes;     // The subclass's stock for reuse.
  std::vector<Live> activeNodes;
  Ref<Node> instanceObject;
  Ref<Camera> followCamera;
  Ref<Node> parentTransform;
  float distance = 0;  // Units beyond the view.

 private:
  float Reach() const { return followCamera->Aspect() * followCamera->orthographicSize + distance; }

  void RemovePassed() {
    for (size_t i = 0; i < activeNodes.size();) {
      const size_t count = activeNodes.size();
      const Ref<Node> object = activeNodes[i].gameObject;
      if (!object->IsActive() || object->Position().x < leftActivationPoint()) RemoveObject(activeNodes[i]);
      if (activeNodes.size() >= count) ++i;
    }
  }

  std::mutex handOver_;
  std::vector<Description> needToAddNodes;
};

}  // namespace karvoss::Norvane::ObjectGenerator
