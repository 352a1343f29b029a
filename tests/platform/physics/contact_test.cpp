/*
 * Builds small scenes, lets the physics run and checks what listeners hear and what queries find.
 * An Ear added to a node records the calls that the steps make on it, and a test then compares its
 * lists with the path the bodies took. The query tests change the scene and ask again without a
 * step between, save for one last check, because a query must see the scene as it stands.
 */
#include "physics_fixture.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using ContactTest = PhysicsTest;

// Stays of triggers and of collisions go into the same counter, so it tells them apart only if a
// test produces one kind.
class Ear : public Component, public TriggerListener, public CollisionListener {
 public:
  std::vector<std::string> heard;
  std::vector<Collision> hits;
  int stays = 0;
  bool vanishes = false;

  void OnTriggerEnter(Ref<Collider> other) override {
    heard.push_back("+" + other->node->name);
    // Switches the node off from inside its own callback, while the step is still reporting
    // contacts.
    if (vanishes) node->SetActive(false);
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override { heard.push_back("-" + other->node->name); }
  void OnCollisionEnter(const Collision& collision) override { hits.push_back(collision); }
  void OnCollisionStay(const Collision&) override { ++stays; }
};

TEST_F(ContactTest, TriggersReportEachColliderToBothSidesUntilOneIsHidden) {
  const auto car = BuildBody(R"({"layer": "Player", "RigidBody": {"useGravity": false}, "children": [
    {"name": "Front", "position": [1, 0, 0], "BoxCollider": {}}, {"name": "Left", "BoxCollider": {}},
    {"name": "Right", "position": [0, 0, 1], "BoxCollider": {}}]})");
  const auto zone =
      Build(R"({"name": "Zone", "position": [5, 0, 0], "BoxCollider": {"isTrigger": true}})")->Add<Ear>();
  const auto coin =
      Build(R"({"name": "Coin", "position": [9, 0, 0.5], "SphereCollider": {"isTrigger": true}})")
          ->Add<Ear>();
  const auto driver = car->node->Add<Ear>();
  coin->vanishes = true;
  // Child 2 is Right. At z = 1.1 its near side is at 0.6, just past the zone's side at 0.5, so the
  // zone must not hear it.
  car->node->Child(2)->SetLocalPosition({1, 0, 1.1f});
  car->SetVelocity({15, 0, 0});
  RunFor(1);
  // Front's leading face starts at 1.5 and the zone spans 4.5 to 5.5, so Front enters after 3
  // units and leaves after 5. Left, one unit behind, enters after 4 and leaves after 6.
  EXPECT_THAT(zone->heard, ElementsAre("+Front", "+Left", "-Front", "-Left"));
  EXPECT_GT(zone->stays, 8);
  // The coin hides at its first entry, so neither another part nor an exit is heard, here or by
  // the driver.
  EXPECT_THAT(coin->heard, ElementsAre("+Front"));
  EXPECT_THAT(driver->heard, ElementsAre("+Zone", "+Zone", "-Zone", "-Zone", "+Coin"));
}

TEST_F(ContactTest, AShotPlacedEachFrameMeetsTheNearestThingOnItsWay) {
  BuildGround();
  Build(R"({"name": "Buried", "position": [0, -1, 0], "BoxCollider": {"size": [1, 0.1, 1]}})");
  Build(R"({"name": "Friend", "layer": "Player", "position": [0, 1, 0], "BoxCollider": {}})");
  const auto shot =
      BuildBody(R"({"layer": "Bullet_Player", "position": [0, 2, 0], "RigidBody": {"useGravity": false},
                                  "SphereCollider": {"radius": 0.1, "isTrigger": true}})");
  const auto ear = shot->node->Add<Ear>();
  // The place at y = -2 touches nothing, so contacts can only come from sweeping the path to it.
  shot->SetPosition({0, -2, 0});
  RunSteps(1);
  // Friend stands in the way at 0.5 to 1.5, but its layer does not meet the bullet's. The others
  // come in order of distance, the ground at 0 before the top of Buried at -0.95.
  EXPECT_THAT(ear->heard, ElementsAre("+Ground", "+Buried"));
}

TEST_F(ContactTest, ACollisionTellsTheSpeedBeforeItAndLastsWhileAtRest) {
  const auto ground = BuildGround();
  const auto box = BuildBody(R"({"position": [3, 0.9, 0], "RigidBody": {}, "BoxCollider": {}})");
  const auto ear = box->node->Add<Ear>();
  box->SetVelocity({0, -4, 0});
  ASSERT_TRUE(RunUntil([&] { return box->IsSleeping(); }));
  ASSERT_EQ(ear->hits.size(), 1u);
  EXPECT_EQ(ear->hits[0].other, ground);
  // The box falls 0.4 before it touches, reaching about sqrt(16 + 2 * 9.81 * 0.4) = 4.9. The sign
  // is positive because this is the ground's velocity as seen from the box.
  EXPECT_GT(ear->hits[0].relativeVelocity.y, 4);
  EXPECT_NEAR(ear->hits[0].normal.y, 1, 1e-3);
  EXPECT_NEAR(ear->hits[0].point.x, 3, 0.55);
  // Counted from zero with the box asleep, so a resting contact must still report once a step.
  ear->stays = 0;
  RunSteps(10);
  EXPECT_EQ(ear->stays, 10);
}

// A collider's centre moves its shape away from the node and the centre of mass. The body lands on the shape
// where it is, and hears of it once: a part resting a hair above the ground keeps its contact.
TEST_F(ContactTest, AShapeAwayFromItsNodeLandsWhereItIsAndHearsItOnce) {
  BuildGround();
  // restingY is the height of the node, not of the shape. In the last case the shape's centre is
  // 0.3 + 0.4 = 0.7 above the node and its half height is 0.2, so its underside is 0.5 up and the
  // node ends at -0.5.
  const struct {
    const char* body;
    float restingY;
  } kCases[] = {
      {R"({"position": [3, 5.5, 0], "RigidBody": {}, "BoxCollider": {}})", 0.5f},
      {R"({"position": [3, 5, 0], "RigidBody": {}, "BoxCollider": {"centre": [0, 0.5, 0]}})", 0},
      {R"({"position": [3, 5, 0], "RigidBody": {}, "BoxCollider": {"centre": [0, -0.5, 0]}})", 1},
      {R"({"position": [3, 5, 0], "RigidBody": {"centreOfMass": [0, 0.2, 0]},
           "BoxCollider": {"centre": [0, 0.5, 0]}})",
       0},
      {R"({"position": [3, 5, 0], "RigidBody": {}, "children": [
           {"position": [0, 0.3, 0], "BoxCollider": {"size": 0.4, "centre": [0, 0.4, 0]}}]})",
       -0.5f},
  };
  for (const auto& [json, restingY] : kCases) {
    const auto box = BuildBody(json);
    const auto ear = box->node->Add<Ear>();
    EXPECT_TRUE(RunUntil([&] { return box->IsSleeping(); })) << json;
    EXPECT_NEAR(box->Position().y, restingY, 0.02) << json;
    EXPECT_EQ(ear->hits.size(), 1u) << json;
    // All the bodies drop at x = 3, so each must be gone before the next one falls.
    box->node->DestroyNow();
  }
}

TEST_F(ContactTest, QueriesSeeCollidersAtOnce) {
  const auto ground = BuildGround([](float x) { return x / 2; });
  const auto box = Build(R"({"layer": "Obs", "position": [2, 5, 0], "scale": 2, "BoxCollider": {}})");
  Build(R"({"position": [2, 8, 0], "BoxCollider": {"isTrigger": true, "size": [1, 2, 1]}})");
  // Looks straight down at x = 2, where the trigger's top is 9, the box's 5 + 1 = 6 and the
  // sloping ground 2 / 2 = 1. No hit gives -99.
  const auto heightBelow = [](float y, LayerMask layers = LayerMask::All(),
                              Triggers triggers = Triggers::Skip) {
    const auto hit = Physics::Linecast({2, y, 0}, {2, -5, 0}, layers, triggers);
    return hit ? hit->point.y : -99;
  };
  EXPECT_NEAR(heightBelow(20), 6, 1e-3);
  EXPECT_NEAR(heightBelow(20, LayerMask::All(), Triggers::Include), 9, 0.02);
  EXPECT_NEAR(heightBelow(20, LayerMask::Of({"Ground"})), 1, 1e-3);
  EXPECT_NEAR(heightBelow(5), 1, 1e-3) << "starts inside the box";
  EXPECT_EQ(heightBelow(0), -99);
  EXPECT_EQ(Physics::OverlapSphere({2, 6.5f, 0}, 0.6f).size(), 2u);
  // The box's corner at (3, 6) is sqrt(0.5) = 0.71 from the centre, outside the radius of 0.6,
  // although the bounds of the two overlap.
  EXPECT_EQ(Physics::OverlapSphere({3.5f, 6.5f, 0}, 0.6f).size(), 0u) << "past the corner";

  box->SetPosition({9, 9, 9});
  ground->SetMesh({{-9, 3, -9}, {0, 3, 20}, {20, 3, -9}}, {0, 1, 2});
  EXPECT_NEAR(heightBelow(20), 3, 1e-3);
  EXPECT_THROW(ground->SetMesh({{0, 0, 0}}, {0, 0, 1}), Failure);
}

// Questions between steps catch up only on what has changed, which must then be everything that has.
TEST_F(ContactTest, QueriesBetweenStepsSeeEveryMoveAndLayerChange) {
  BuildGround();
  const auto holder = Build(R"({"position": [30, 0, 0], "children": [
      {"name": "Box", "position": [0, 3, 0], "BoxCollider": {}}]})");
  const Ref<Node> box = holder->FindChild("Box");
  const auto heightAt = [](float x, LayerMask layers = LayerMask::All()) {
    const auto hit = Physics::Linecast({x, 20, 0}, {x, -5, 0}, layers);
    return hit ? hit->point.y : -99;
  };
  EXPECT_NEAR(heightAt(30), 3.5f, 1e-3);
  holder->SetPosition({10, 0, 0});
  EXPECT_NEAR(heightAt(30), 0, 1e-3) << "the box went with its parent";
  EXPECT_NEAR(heightAt(10), 3.5f, 1e-3);
  box->SetLayer(Layers::Get("Obs"));
  EXPECT_NEAR(heightAt(10, LayerMask::Of({"Ground"})), 0, 1e-3);

  const auto other = Build(R"({"position": [20, 1, 0], "BoxCollider": {}})");
  EXPECT_NEAR(heightAt(20), 1.5f, 1e-3);
  other->Get<BoxCollider>()->SetEnabled(false);
  EXPECT_NEAR(heightAt(20), 0, 1e-3);

  box->Get<BoxCollider>()->isTrigger = true;
  RunSteps(1);
  EXPECT_NEAR(heightAt(10), 0, 1e-3) << "a collider's own fields show from the next step";
}

}  // namespace
}  // namespace karvoss
