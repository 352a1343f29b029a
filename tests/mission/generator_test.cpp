/*
 * Hands crates to a small generator and checks which of them get a node, and when they lose it, as
 * an orthographic camera moves. GeneratorBase decides when a crate is due; CrateGenerator makes
 * and removes the nodes and logs the x of each, so the test can compare order as well as number.
 */
#include "mission/unwired/generator_base.h"
#include "platform/scene/templates.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using namespace Norvane::ObjectGenerator;

struct Crate {
  Vec3 Position;
};

struct LiveCrate {
  Ref<Node> gameObject;
};

// Makes a node for each crate, and forgets those that pass.
class CrateGenerator : public GeneratorBase<Crate, LiveCrate> {
 public:
  void Init(Ref<Node> parent, Ref<Node>, Ref<Camera> camera, float margin, int) override {
    parentTransform = parent;
    followCamera = camera;
    distance = margin;
  }
  LiveCrate GetFreeObject() override { return {Node::Create("Crate", parentTransform)}; }
  LiveCrate SpawnNode(const Crate& crate) override {
    LiveCrate live = GetFreeObject();
    live.gameObject->SetPosition(crate.Position);
    spawned.push_back(crate.Position.x);
    return live;
  }
  void Restart(const std::vector<Crate>&) override {}
  // The crate comes by value, so it outlives the erased entry of activeNodes. Its x is read before
  // the node is destroyed.
  void RemoveObject(LiveCrate crate) override {
    removed.push_back(crate.gameObject->Position().x);
    std::erase_if(activeNodes, [&](const LiveCrate& live) { return live.gameObject == crate.gameObject; });
    crate.gameObject->Destroy();
  }
  void PushToRight(LiveCrate) override {}

  size_t Live() const { return activeNodes.size(); }

  std::vector<float> spawned;
  std::vector<float> removed;
};

using GeneratorTest = SceneTest;

TEST_F(GeneratorTest, CratesComeInOrderNearTheViewAndGoBehindIt) {
  const auto camera = Build(R"({"Camera": {"orthographic": true, "orthographicSize": 5}})")->Get<Camera>();
  const auto generator = Build("{}")->Add<CrateGenerator>();
  generator->Init(generator->node, {}, camera, 2, 0);
  // Half the width of the view plus the margin of 2. With an aspect of 2 it is 12, and the crates
  // stand at -13, 0, 11 and 17.
  const float reach = camera->Aspect() * 5 + 2;

  std::thread producer(
      [&] { generator->AddObjects({{{-reach - 1, 0, 0}}, {{0, 0, 0}}, {{reach - 1, 0, 0}}}); });
  producer.join();
  generator->AddObjects({{{reach + 5, 0, 0}}});
  RunFrames(3);
  // The crate behind the left edge is still made before it is removed, and the one at reach + 5
  // has to wait.
  EXPECT_EQ(generator->spawned, (std::vector{-reach - 1, 0.f, reach - 1}));
  EXPECT_EQ(generator->removed, std::vector{-reach - 1}) << "behind the left edge at once";
  EXPECT_EQ(generator->Live(), 2u);

  // The right limit moves to reach + 6, just past the waiting crate.
  camera->node->SetPosition({6, 0, 0});
  RunFrames(1);
  EXPECT_EQ(generator->spawned.back(), reach + 5);
  // The children left are those at 0, reach - 1 and reach + 5. Index 1 is well inside the view, so
  // only its being hidden can remove it.
  generator->node->Child(1)->SetActive(false);
  RunFrames(1);
  EXPECT_EQ(generator->removed.size(), 2u) << "a hidden crate goes too";
}

}  // namespace
}  // namespace karvoss
