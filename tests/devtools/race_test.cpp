/*
 * Runs a race manager on bare nodes along the x axis and records the places it reports. Begin
 * creates the nodes, hands them over, starts the race and runs the first frame; later changes also
 * need a frame before they show. The place is the car's index when all are ordered from the
 * largest x down, with the finish in the same order. A leader behind the finish is therefore 1,
 * and 0 means that nothing is ahead.
 */
#include "devtools/race/race_manager_base.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

// Remembers the places it was told of.
class Tracker : public Norvane::RaceManager::RaceManagerBase {
 public:
  std::vector<int> reported;
  int losses = 0;

  // Takes the place at the moment of the call, so a place reported twice would appear twice in the
  // list.
  void OnPositionChanged() override { reported.push_back(position()); }
  void OnLose() override {
    ++losses;
    RaceManagerBase::OnLose();
  }

  KV_FIELDS(Tracker, RaceManagerBase);
};
KV_REGISTER(Tracker);

class RaceTest : public SceneTest {
 protected:
  // The doubled braces are how fmt writes literal ones: At(5) builds {"position": [5, 0, 0]}.
  static Ref<Node> At(float x) { return Build(fmt::format(R"({{"position": [{}, 0, 0]}})", x)); }

  void Begin(float carX, float finishX, std::vector<float> rivalsX) {
    car = At(carX);
    finish = At(finishX);
    for (float x : rivalsX) rivals.push_back(At(x));
    tracker->Init(car, finish, rivals);
    tracker->StartRace();
    RunFrames(1);
  }

  Ref<Tracker> tracker = Build(R"({"Tracker": {}})")->Get<Tracker>();
  Ref<Node> car;
  Ref<Node> finish;
  std::vector<Ref<Node>> rivals;
};

TEST_F(RaceTest, TheFinishTakesAPlaceAheadOfTheLeader) {
  Begin(0, 10, {});
  EXPECT_EQ(tracker->reported, std::vector{1});
  EXPECT_EQ(tracker->totalCars(), 1);

  rivals.push_back(At(5));  // Not registered: it does not count.
  RunFrames(1);
  // Still one entry after a second frame: a place is reported when it changes, not in each frame.
  EXPECT_EQ(tracker->reported, std::vector{1});
}

TEST_F(RaceTest, PlacesAreReportedOnlyBehindTheFinish) {
  Begin(20, 10, {5});
  // The car at 20 has the finish at 10 behind it, so its index is 0, which is held back while the
  // finish exists.
  EXPECT_TRUE(tracker->reported.empty()) << "ahead of the finish from the start";

  car->SetPosition({2, 0, 0});
  RunFrames(1);
  EXPECT_EQ(tracker->reported, std::vector{2});
  car->SetPosition({30, 0, 0});
  RunFrames(1);
  EXPECT_EQ(tracker->position(), 2) << "the last place behind the finish stands";
  EXPECT_TRUE(tracker->isStarted());
  EXPECT_GT(tracker->timeElapsed(), 0);
}

TEST_F(RaceTest, LosingARivalOnlyMovesThePlace) {
  Begin(0, 10, {5, -5});
  EXPECT_EQ(tracker->reported, std::vector{2});
  rivals[0]->Destroy();
  RunFrames(2);
  // The order was finish 10, rival 5, car 0, rival -5, which makes the car 2. Without the rival at
  // 5 it moves up to 1.
  EXPECT_EQ(tracker->reported, (std::vector{2, 1}));
  EXPECT_EQ(std::ssize(tracker->carTransforms()), 3);
  EXPECT_EQ(tracker->losses, 0);
}

TEST_F(RaceTest, ACarThatIsGoneLosesOnceAndStopsTheTracking) {
  Begin(0, 10, {5});
  car->Destroy();
  RunFrames(3);  // It is gone at the end of the first.
  // The car is missing in the later frames as well, but the loss must not be counted again.
  EXPECT_EQ(tracker->losses, 1);
  EXPECT_EQ(tracker->position(), 0);
  EXPECT_FALSE(tracker->isStarted());
}

TEST_F(RaceTest, WithoutAFinishEveryPlaceIsReported) {
  Begin(20, 10, {5});
  finish->Destroy();
  RunFrames(2);
  car->SetPosition({0, 0, 0});
  RunFrames(1);
  // With the finish gone, the rival at 5 has index 0 and the car at 0 comes next.
  EXPECT_EQ(tracker->reported, std::vector{1});
  car->SetPosition({20, 0, 0});
  RunFrames(1);
  EXPECT_EQ(tracker->reported, (std::vector{1, 0})) << "where the finish stood";
}

}  // namespace
}  // namespace karvoss
