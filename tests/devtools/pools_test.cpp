/*
 * Launches debris from the pool and follows each piece until it is switched off, then tests a
 * burst and the game manager. Init runs once for each test before anything is launched. Frames
 * then move a piece while activeScraps and isUpdate tell whether the pool still has work. Once the
 * last piece is done, the list has to be empty and the flag false.
 */
#include "devtools/pools/game_example.h"
#include "devtools/pools/particle_pool_example.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using Scrups = ParticlePoolExample::Scrups;

class PoolsTest : public SceneTest {
 protected:
  // The pool is set by its initializer below, which runs before this body, so Init already has an
  // instance.
  PoolsTest() { pool->Init(); }

  // Steps until the piece is switched off, and gives the heights it went through.
  std::vector<float> Flight(const Ref<Node>& piece) {
    std::vector<float> heights;
    // The limit ends the loop for a piece that is never switched off, so the test fails instead of
    // hanging.
    while (piece->IsActive() && heights.size() < 1000) {
      // A frame of exactly one physics step, so that the number of heights is the number of steps.
      RunFrames(1, Time::kPhysicsStep);
      heights.push_back(piece->Position().y);
    }
    return heights;
  }

  Ref<ParticlePoolExample> pool = ParticlePoolExample::instance();
};

TEST_F(PoolsTest, DebrisFallsWithoutGravityAndGoesBackAfterItsTime) {
  const Ref<Node> piece = pool->Scrup(Scrups::scrup1, {0, 0}, 0, 0, 1, false, 0, 0);
  ASSERT_TRUE(piece);
  const Quat turned = piece->Rotation();
  const std::vector<float> heights = Flight(piece);
  // A lifetime of 1 gives about 50 entries, as a step takes 0.02 seconds; the tolerance allows for
  // the step that switches the piece off.
  EXPECT_NEAR(heights.size(), 50, 1) << "one second of steps";
  EXPECT_LT(heights.back(), heights.front());
  EXPECT_EQ(piece->Rotation(), turned) << "it does not turn";
  EXPECT_TRUE(pool->activeScraps.empty());
  EXPECT_FALSE(pool->isUpdate);
}

TEST_F(PoolsTest, ThrownUpwardsAPieceRisesAndFalls) {
  const Ref<Node> piece = pool->Scrup(Scrups::scrup1, {0, 0}, 90, 5, 2, true, 0.1f, 0);
  const std::vector<float> heights = Flight(piece);
  const auto top = std::ranges::max_element(heights);
  EXPECT_GT(*top, 1);
  EXPECT_LT(heights.back(), *top);
  // Read after the flight, so a piece has to keep its last place when it is switched off.
  EXPECT_LT(piece->Position().x, 0) << "a launch at 90 degrees turns the push to the left";
}

TEST_F(PoolsTest, NamesOutsideThePoolLaunchNothing) {
  // The value 7 names no piece at all, while scrup3 is a proper name for which Init made nothing.
  // Both give an empty reference.
  EXPECT_FALSE(pool->Scrup(static_cast<Scrups>(7), {0, 0}, 0, 1, 1, false, 0, 0));
  EXPECT_FALSE(pool->Scrup(Scrups::scrup3, {0, 0}, 0, 1, 1, false, 0, 0))
      << "nothing of that name was pooled";
  EXPECT_EQ(ParticlePoolExample::getScrapName(static_cast<Scrups>(-1)), "");
}

// Launches whatever it is given.
class OpenPool : public ParticlePoolExample {
 public:
  using ParticlePoolExample::_animateScrap;
};

TEST_F(PoolsTest, AnActiveObjectAddsNoPiece) {
  const Ref<Node> burst = pool->Animate(ParticlePoolExample::Explosion::exp1, {1, 2, 3}, 0);
  ASSERT_TRUE(burst && burst->IsActive());
  EXPECT_EQ(burst->Position(), Vec3(1, 2, 3));

  // This pool is never initialised and has no pieces of its own. The method is called directly, so
  // that it can be handed an object that is already active.
  const Ref<OpenPool> open = Node::Create("Open")->Add<OpenPool>();
  EXPECT_EQ(open->_animateScrap(burst, {0, 0}, 0, 1, 1, false, 0), burst);
  EXPECT_TRUE(open->activeScraps.empty());
  EXPECT_FALSE(open->isUpdate) << "the routine ran its one pass at once";
  // A launch would have started it from {0, 0}.
  EXPECT_EQ(burst->Position(), Vec3(1, 2, 3));
}

TEST_F(PoolsTest, TheGameManagerIsMadeOnce) {
  const Ref<GAMEexample> manager = GAMEexample::instance();
  EXPECT_EQ(GAMEexample::instance(), manager);
  EXPECT_EQ(manager->node->name, "_gameManager");
  // Nothing is checked afterwards; the call only has to return.
  GAMEexample::LoadLevel(GAMEexample::Levels::Shop);
}

}  // namespace
}  // namespace karvoss
