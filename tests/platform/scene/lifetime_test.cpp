/*
 * Follows components and scenes through their lives: the order of hooks, handles to destroyed
 * objects, events edited while raised, scene changes, copies and new parents. Probe notes each
 * hook in a shared list, and TakeHeard empties it, so each check sees just what ran since the one
 * before. Destroy, scene loads and unloads take effect in a later frame, which is why RunFrames
 * stands between a request and its check.
 */
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "probe.h"
#include "support/scene_test.h"

namespace karvoss {

KV_REGISTER(Probe);

namespace {

class Lifetime : public SceneTest {
 protected:
  Lifetime() { WriteContent("Blank.scene.json", "{}"); }
};

TEST_F(Lifetime, HooksRunInOrder) {
  // Order decides before the tree does: b has -1 and runs ahead of its parent, whose order is 0.
  // Only the destroy hooks at the end go from parent to child.
  const auto a = Build(R"({"name": "a", "Probe": {}, "children": [{"name": "b", "Probe": {"order": -1}}]})");
  EXPECT_EQ(Probe::TakeHeard(), "b.create b.enable a.create a.enable");
  // The node lives through one more frame, so start, frame and late still run before the disable
  // hooks.
  a->Destroy();
  RunFrames(1);
  EXPECT_EQ(Probe::TakeHeard(),
            "b.start a.start b.frame a.frame b.late a.late b.disable a.disable a.destroy b.destroy");
}

TEST_F(Lifetime, CreationWaitsForTheFirstShowingAndStartRunsOnce) {
  const auto a = Build(R"({"name": "a", "active": false, "Probe": {"hidesOn": "frame"}})");
  RunFrames(1);
  EXPECT_EQ(Probe::TakeHeard(), "");
  // Each showing lasts one frame, since the frame hook hides the node again and late is not
  // reached. The second showing has neither create nor start.
  for (const char* expected : {"a.create a.enable a.start a.frame a.disable", "a.enable a.frame a.disable"}) {
    a->SetActive(true);
    // Showing a node that is already shown must not enable it twice.
    a->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Probe::TakeHeard(), expected);
  }
}

TEST_F(Lifetime, ACreationHookThatHidesItsNodeIsNotEnabled) {
  Build(R"({"name": "a", "Probe": {"hidesOn": "create"}})");
  RunFrames(1);
  EXPECT_EQ(Probe::TakeHeard(), "a.create");
}

TEST_F(Lifetime, AnErrorInAHookIsLoggedAndTheFrameGoesOn) {
  Build(R"({"name": "a", "Probe": {"throwsOn": "frame"}, "children": [{"name": "b", "Probe": {}}]})");
  ExpectError("a (Probe): thrown on purpose");
  RunFrames(1);
  EXPECT_THAT(Probe::TakeHeard(), testing::EndsWith("a.frame b.frame a.late b.late"));
}

TEST_F(Lifetime, ADestroyedObjectStaysCallableUntilTheNextSceneChange) {
  const auto probe = Build(R"({"Probe": {}})")->Get<Probe>();
  Event<int> event;
  event += {probe, &Probe::Add};
  probe->node->DestroyNow();
  // The handle already reads as empty, yet the event still reaches the object, until the scene
  // change below.
  EXPECT_FALSE(probe);
  event(2);
  EXPECT_EQ(probe->count, 2);

  LoadScene("Blank");
  event(2);
  EXPECT_THROW(probe->Add(1), Failure);
  EXPECT_THROW(Ref<Probe>()->Add(1), Failure);
  Build(R"({"Probe": {}})");
  EXPECT_FALSE(probe) << "a reused slot must not revive the handle";
}

TEST_F(Lifetime, EventsTakeDuplicatesAndEditsWhileRaised) {
  const auto probe = Build(R"({"Probe": {}})")->Get<Probe>();
  Event<int> event;
  // The first listener takes away one Add in each raise, but a raise still calls those it began
  // with. So 100 counts twice, 10 once and 1 not at all: 200 + 10 = 210.
  event += {probe, [&](int) { event -= {probe, &Probe::Add}; }};
  event += {probe, &Probe::Add};
  event += {probe, &Probe::Add};
  for (const int amount : {100, 10, 1}) event(amount);
  EXPECT_EQ(probe->count, 210);
}

TEST_F(Lifetime, ScenesLoadAtTheNextFrameAndSpareWhatIsKept) {
  WriteContent("Level.scene.json", R"({"children": [{"name": "level"}]})");
  WriteContent("Display.scene.json", R"({"children": [{"name": "display"}]})");
  Node::Create("kept")->KeepAcrossScenes();
  Node::Create("old");
  const auto load = Scenes::Load("level");
  // The load stops at kReady and the old scene stays until activation is allowed.
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_TRUE(FindNamed("old"));
  EXPECT_EQ(load->progress, SceneLoad::kReady);

  load->allowActivation = true;
  Scenes::Load("Display", LoadMode::Additive);
  RunFrames(1);
  EXPECT_FALSE(FindNamed("old"));
  const auto spawned = Node::Create("spawned");
  // The active scene is now Level, and spawned was made in it, so both go together at the next
  // frame.
  Scenes::Unload(Scenes::Active());
  EXPECT_TRUE(FindNamed("level"));
  RunFrames(1);
  EXPECT_FALSE(spawned || FindNamed("level"));
  EXPECT_TRUE(FindNamed("kept") && FindNamed("display"));
}

TEST_F(Lifetime, ACopyOfALivingTreePointsIntoItself) {
  const auto outside = Build(R"({"name": "outside", "children": [
    {"name": "a", "Probe": {"other": "outside", "links": [{"to": "b"}]}, "children": [{"name": "b", "Probe": {}}]}]})");
  const auto source = outside->GetInChildren<Probe>();
  source->count = 7;
  const auto copy = Instantiate(source);
  EXPECT_EQ(copy->count, 7);
  // A reference out of the copied tree stays as it is, while one into the tree is turned to the
  // copy's own node.
  EXPECT_EQ(copy->other, outside);
  EXPECT_EQ(copy->links.at(0).to->node, copy->node->Child(0));
}

TEST_F(Lifetime, ANewParentKeepsTheWorldPose) {
  const auto parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  const auto child = Build(R"({"position": [5, 0, 0]})");
  child->SetParent(parent);
  EXPECT_LT(Distance(child->Position(), {5, 0, 0}), 1e-4f);
  EXPECT_LT(Distance(child->WorldScale(), Vec3{1}), 1e-4f);
  // Moving the parent up by 1 moves the child by 1 in the world, whatever the parent's rotation
  // and scale.
  parent->SetLocalPosition({1, 3, 3});
  EXPECT_LT(Distance(child->Position(), {5, 1, 0}), 1e-4f);
  // A node cannot go below its own child, as that would close a ring.
  EXPECT_THROW(parent->SetParent(child), Failure);
}

}  // namespace
}  // namespace karvoss
