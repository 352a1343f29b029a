/*
 * Checks when routines run, wait and end, by letting them add distinct amounts to a probe's count,
 * so that the sum tells which of them got through. A routine is started on a host component, runs
 * at once to its first wait and goes on as frames pass.
 */
#include "probe.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class RoutineRules : public SceneTest {
 protected:
  Ref<Probe> probe = Build(R"({"name": "host", "Probe": {}})")->Get<Probe>();
};

Routine CountFrames(Ref<Probe> probe, Wait wait) {
  while (true) {
    // Adds before it waits, so the start itself counts as 1.
    probe->Add(1);
    co_await wait;
  }
}

TEST_F(RoutineRules, RunsAtOnceAndThenOnceAFrameEvenInStoppedTime) {
  Time::SetScale(0);
  for (const Wait& wait : {NextFrame(), EndOfFrame()}) {
    probe->count = 0;
    const RoutineHandle handle = probe->Start(CountFrames(probe, wait));
    EXPECT_EQ(probe->count, 1);
    RunFrames(3);
    handle.Stop();
    RunFrames(1);
    // One at the start and three frames make 4; the frame after Stop adds nothing.
    EXPECT_EQ(probe->count, 4);
  }
}

TEST_F(RoutineRules, OnlyRealTimeWaitsEndInStoppedTime) {
  // Scaled time all but stands still here, yet the scale must go on reading as more than zero.
  Time::SetScale(kSmallestPositive);
  probe->Start(probe->AddAfter(RealSeconds(0.5f), 1));
  probe->Start(probe->AddAfter(Seconds(0.5f), 10));
  probe->Start(probe->AddAfter(NextPhysicsStep(), 100));
  RunFor(1);
  EXPECT_EQ(probe->count, 1);
  EXPECT_GT(Time::Scale(), 0);
  Time::SetScale(1);
  RunFor(0.6);
  // The 0.6 seconds cover the scaled wait of 0.5 and a physics step: 1 + 10 + 100.
  EXPECT_EQ(probe->count, 111);
}

TEST_F(RoutineRules, EndsWhenItsHostIsHiddenButNotWhenDisabled) {
  probe->Start(CountFrames(probe, NextFrame()));
  probe->SetEnabled(false);
  RunFrames(1);
  probe->node->SetActive(false);
  EXPECT_FALSE(probe->Start(CountFrames(probe, NextFrame())).IsRunning());
  probe->node->SetActive(true);
  RunFrames(1);
  // One from the start and one from the frame while disabled. The routine refused by the hidden
  // host did not even run its first step.
  EXPECT_EQ(probe->count, 2);
}

Routine HideAndShowHost(Ref<Probe> probe) {
  probe->node->SetActive(false);
  probe->node->SetActive(true);
  // Started after the host is shown again, so this one lives on, while the routine around it ends
  // at its next wait and never adds 100.
  probe->Start(probe->AddAfter(NextFrame(), 1));
  co_await NextFrame();
  probe->Add(100);
}

TEST_F(RoutineRules, OneThatHidesItsHostRunsOnToItsNextWait) {
  probe->Start(HideAndShowHost(probe));
  RunFrames(2);
  EXPECT_EQ(probe->count, 1);
}

Routine Fail() {
  co_await NextFrame();
  throw Failure("inner fault");
}

Routine Outer(Ref<Probe> probe) {
  co_await probe->AddAfter(Seconds(0.1f), 1);
  co_await probe->Start(probe->AddAfter(Seconds(0.1f), 10));
  // 1 + 10 = 11 is doubled to 22. The error from Fail then ends this routine too, before the 1000.
  probe->Add(probe->count);
  co_await Fail();
  probe->Add(1000);
}

TEST_F(RoutineRules, WaitsForOthersAndEndsOnTheirErrors) {
  probe->Start(Outer(probe));
  ExpectError("host (Probe): inner fault");
  RunFor(1);
  EXPECT_EQ(probe->count, 22);
}

TEST_F(RoutineRules, PinsItsAuthorAcrossSceneChanges) {
  WriteContent("Blank.scene.json", "{}");
  probe->node->KeepAcrossScenes();
  const auto author = Build(R"({"Probe": {}})")->Get<Probe>();
  // The host is kept across scenes but the author is not; the running routine alone holds the
  // author until it ends. The scene change after that lets it go.
  probe->Start(author->AddAfter(Seconds(1), 5));
  for (int i = 0; i < 3; ++i) LoadScene("Blank");
  RunFor(1);
  EXPECT_EQ(author->count, 5);
  LoadScene("Blank");
  EXPECT_EQ(author.Readable(), nullptr);
}

}  // namespace
}  // namespace karvoss
