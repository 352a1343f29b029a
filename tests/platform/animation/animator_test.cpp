/*
 * Plays JSON animations on a two-node tree and checks the pose, state names, events and errors
 * that result. Make turns a piece of play JSON into a root with an Animator and a child called
 * Bulb, which carries the Lamp that tracks and events write to. Tests then set triggers or
 * parameters, advance frames by hand and read the outcome through Seen, the lamp and the bulb.
 * Repeater records when its state is entered and left, and can steer or stop the animator from
 * inside those calls.
 */
#include "platform/animation/animator.h"

#include "support/scene_test.h"

namespace karvoss {

// Target for tracks and events. The names listed in KV_FIELDS are what the JSON refers to, so
// renaming a member here breaks strings such as "Bulb:Lamp.lit".
class Lamp : public Component {
 public:
  Color color{1, 1, 1, 0.5f};
  bool lit = false;
  std::vector<int> rings;

  void Ring(int tone) { rings.push_back(tone); }

  KV_FIELDS(Lamp, Component, color, lit, Ring);
};

// Counts down the passes of its own state. With loops at 3 the entries leave 2, 1 and 0, so Loop
// is true twice and then false, which gives three passes.
class Repeater : public StateBehaviour {
 public:
  int loops = 0;
  std::string calls;
  std::function<void(Animator&)> onExit;

  void OnStateEnter(Animator& animator) override {
    calls += '(';
    animator.SetBool("Loop", --loops > 0);
  }
  void OnStateExit(Animator& animator) override {
    // The mark is written before onExit runs, so the exit is on record even when the callback
    // stops the animator.
    calls += ')';
    if (onExit) onExit(animator);
  }
};

KV_REGISTER(Lamp, Repeater);

namespace {

using testing::ElementsAre;

class AnimatorTest : public SceneTest {
 protected:
  // The play argument is raw JSON, so a lone string must bring its own quotes. The bulb's rest
  // pose, x 10, scale 2 and alpha 0.5, is the base for the numbers in the tests. Calling Make
  // again points all four members at a new tree.
  void Make(std::string_view play, std::string_view layer = "Default") {
    root = Build(fmt::format(R"({{"name": "Root", "layer": "{}", "Animator": {{"play": {}}}, "children": [
        {{"name": "Bulb", "position": [10, 0, 0], "scale": 2, "Lamp": {{}}}}]}})",
                             layer, play));
    animator = root->Get<Animator>();
    bulb = root->Child(0);
    lamp = bulb->Get<Lamp>();
  }

  // Gives "Idle>Opening" during a transition and "Idle>" when there is none.
  std::string Seen() const { return animator->StateName() + ">" + animator->NextStateName(); }

  Ref<Node> root, bulb;
  Ref<Animator> animator;
  Ref<Lamp> lamp;
};

// Opening lasts 1 second, the time of its last key, and raises the bulb from 0 to 4.
constexpr const char* kWindow = R"({"states": {
  "Idle": {"on": {"Open": "Opening"}},
  "Opening": {"Bulb:move.y": [[0, 0], [1, 4]], "next": "Shown"},
  "Shown": {"length": 0.5, "next": "Gone"}, "Gone": {}}})";

TEST_F(AnimatorTest, TracksAndTweensDriveFieldsAroundThePoseAtRest) {
  Make(R"({"fx": ["Bulb: fadeIn 1 linear", "Bulb: pop 1 by 0.5 linear", "Bulb: slideIn 1 by 4 0 linear"],
           "Bulb:Lamp.lit": [[0, false], [0.75, true]], "Bulb:color.r": [[0, 0], [1, 1, "in"]]})");
  // Half of each 1 second effect has passed. Alpha is half of 0.5, the eased red is 0.5 squared,
  // scale is midway from 1 to 2, and x is midway from 14 to 10.
  RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(lamp->color.a, 0.25f);
  EXPECT_FLOAT_EQ(lamp->color.r, 0.25f);
  EXPECT_FLOAT_EQ(bulb->LocalScale().x, 1.5f);
  EXPECT_FLOAT_EQ(bulb->LocalPosition().x, 12);
  EXPECT_FALSE(lamp->lit);
  RunFrames(3, 0.25);
  EXPECT_TRUE(lamp->lit);
  EXPECT_EQ(bulb->LocalPosition().x, 10);

  lamp->lit = false;
  RunFrames(1);
  EXPECT_FALSE(lamp->lit) << "a finished clip lets go";
}

TEST_F(AnimatorTest, SlowFramesAtTimeScaleZeroSkipNoStateAndNoTransition) {
  // The UI layer matters: here the animator runs on at time scale 0, whereas on the Default layer
  // it stands still.
  Make(kWindow, "UI");
  Time::SetScale(0);
  animator->SetTrigger("Unknown");
  animator->SetTrigger("Open");
  EXPECT_FLOAT_EQ(animator->StateLength(), Clip::kEmptyLength);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // A frame of 5 seconds outlasts every state, yet each state and each transition must still be
    // seen in a frame of its own.
    RunFrames(1, 5);
    seen.push_back(Seen());
  }
  EXPECT_THAT(seen,
              ElementsAre("Idle>Opening", "Opening>", "Opening>Shown", "Shown>", "Shown>Gone", "Gone>"));
  EXPECT_EQ(bulb->LocalPosition().y, 4);
}

TEST_F(AnimatorTest, DisablingAndStoppedGameTimeFreezeButHidingRewinds) {
  Make(kWindow);
  for (int i = 0; i < 2; ++i) {
    // Playing the state that is already running does not restart it. The two frames add up to 0.5
    // seconds, so y is 2; a restart would leave it at 1.
    animator->Play("Opening");
    RunFrames(1, 0.25);
  }
  EXPECT_EQ(animator->StateLength(), 1);
  animator->SetEnabled(false);
  RunFor(1);
  animator->SetEnabled(true);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(bulb->LocalPosition().y, 2);

  animator->SetTrigger("Open");
  root->SetActive(false);
  EXPECT_EQ(bulb->LocalPosition().y, 0);
  root->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(Seen(), "Idle>");
}

TEST_F(AnimatorTest, AHiddenAnimatorKeepsOnlyTriggersOfTheFrameOfShowing) {
  Make(kWindow);
  // A trigger set while hidden is lost once a frame passes before showing, and is kept when
  // showing follows in the same frame.
  for (const int framesBetween : {1, 0}) {
    root->SetActive(false);
    animator->SetTrigger("Open");
    RunFrames(framesBetween);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(animator->IsInTransition(), framesBetween == 0);
  }
}

TEST_F(AnimatorTest, ABehaviourSteersItsOwnRepeats) {
  Make(R"({"any": {"Go": "Count"}, "states": {"Idle": {},
           "Count": {"length": 1, "speed": "Speed", "behaviour": "Repeater", "next": {"Loop": "Count", "": "Idle"}}}})");
  const auto repeater = animator->GetBehaviour<Repeater>();
  repeater->loops = 3;
  // Speed 2 halves the 1 second state to 0.5, so three passes take 1.5 seconds and fit into the
  // 1.7 run below.
  animator->SetFloat("Speed", 2);
  animator->SetTrigger("Go");
  RunFrames(1);
  EXPECT_EQ(animator->NextStateLength(), 0.5f);
  RunFor(1.7);
  EXPECT_EQ(repeater->calls, "()()()");
  EXPECT_EQ(Seen(), "Idle>");
}

TEST_F(AnimatorTest, ABehaviourMayStopTheAnimatorWhenItsStateIsLeft) {
  const char* play =
      R"({"states": {"A": {"Bulb:move.y": [[0, 0], [0.1, 4]], "behaviour": "Repeater", "next": "B"},
                                    "B": {"behaviour": "Repeater"}}})";
  Make(play);
  // The callback has to be set after Make, which creates a new animator. Disabling in it keeps the
  // pose A ended with, y 4, while hiding the node in the second half rewinds to state A and y 0.
  animator->GetBehaviour<Repeater>()->onExit = [](Animator& left) { left.SetEnabled(false); };
  RunFor(1);
  EXPECT_EQ(animator->GetBehaviour<Repeater>()->calls, "()");
  EXPECT_EQ(bulb->LocalPosition().y, 4);

  Make(play);
  animator->GetBehaviour<Repeater>()->onExit = [](Animator& left) { left.node->SetActive(false); };
  RunFor(1);
  EXPECT_EQ(Seen(), "A>");
  EXPECT_EQ(bulb->LocalPosition().y, 0);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndAnEndingLetsItPlayAgain) {
  Make(R"({"events": [[0, "Bulb:Ring", 1], [0.5, "Bulb:Lamp.Ring", 2]], "length": 1, "loop": true})");
  // Five frames make 1.25 seconds: tones 1 and 2 in the first pass, then 1 again as the second
  // begins. Both ways of writing the target reach the same method.
  RunFrames(5, 0.25);
  EXPECT_THAT(lamp->rings, ElementsAre(1, 2, 1));

  Make(R"({"fx": "Bulb: shrink", "events": [[0.2, "Bulb:Ring", 3]], "end": "hide"})");
  // The ending hides the root and puts the bulb back to its rest scale of 2, so showing it again
  // plays the clip and its event once more.
  for (int i = 0; i < 2; ++i) {
    root->SetActive(true);
    RunFor(0.3);
    EXPECT_FALSE(root->IsActive());
    EXPECT_EQ(bulb->LocalScale().x, 2);
  }
  EXPECT_THAT(lamp->rings, ElementsAre(3, 3));
}

TEST_F(AnimatorTest, ABlendEasesFromThePresentPoseAndSamplingNeedsNoPlaying) {
  Make(R"({"states": {"Low": {"on": {"Stage>1": "High"}}, "High": {"Bulb:position.x": 20, "blend": 0.5}}})");
  animator->SetInt("Stage", 2);
  // The first frame only starts the blend. The second is 0.25 into 0.5 seconds, halfway from the
  // present 10 to 20.
  RunFrames(2, 0.25);
  EXPECT_FLOAT_EQ(bulb->LocalPosition().x, 15);
  EXPECT_EQ(Seen(), "Low>High");

  Make(kWindow);
  // Sampling poses the bulb at once, with no frame run and no change of state.
  animator->Sample("Opening", 0.25f);
  EXPECT_EQ(bulb->LocalPosition().y, 1);
  EXPECT_EQ(Seen(), "Idle>");
}

TEST_F(AnimatorTest, WhatBobsCanStillBeMoved) {
  Make(R"("Bulb: bob 1 by 2")");
  RunFrames(1, 0.25);
  // The written position becomes the new centre of the swing, so y reaches 100 + 2 instead of
  // being pulled back towards 0.
  bulb->SetLocalPosition({0, 100, 0});
  RunFrames(5, 0.25);
  EXPECT_FLOAT_EQ(bulb->LocalPosition().y, 102);
}

TEST_F(AnimatorTest, ABrokenTrackIsReportedAndTheStatesStillRun) {
  WriteContent("Broken.animator.json", R"({"states": {"A": {"Bulb:shine": 1, "next": "B"}, "B": {}}})");
  // The error is announced before Make, since that is where the file is loaded and the fault may
  // be reported.
  ExpectError("has no property \"shine\"");
  Make(R"("@Broken")");
  RunFor(0.3);
  EXPECT_EQ(Seen(), "B>");
}

TEST(StateGraphTest, MalformedContentNamesItsFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("wiggle")", "unknown tween"},
      {R"("pop 0.2 softly")", "unknown easing"},
      {R"(["pop", "pulse"])", "repeating tween"},
      {R"({"scale": 2})", "path:property"},
      {R"({":scale": [[1, 0], [0, 1]]})", "ascend"},
      {R"({"states": {"A": {"next": "B"}}})", "state \"A\": there is no state \"B\""}};
  for (const auto& [json, fault] : cases) {
    // The parsing sits in a lambda because ThrowsMessage has to make the call itself to catch the
    // Failure.
    EXPECT_THAT([&] { StateGraph::FromJson(Json::Parse(json)); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace karvoss
