/*
 * Runs state machines that pose a node's rig. StepAll steps the listed animators in the Animation
 * phase: a step enters the state if need be, advances and poses its clip, then may finish a blend,
 * open a transition or end the clip. Hooks and events may reach game code that calls back into the
 * animator, so jumps_ rises with each LeaveFor or Rewind, and Notify and Advance report when it
 * has moved. OnEnable puts an animator on the list, and StepAll takes off those that no longer
 * run.
 */
#include "platform/animation/animator.h"

#include "platform/animation/rig.h"
#include "platform/resources/content_checks.h"
#include "platform/scene/frames.h"

namespace karvoss {
namespace {

std::vector<Ref<Animator>> animators;
KV_ON_RESET([] { animators.clear(); });

void CheckAnimators(Ref<Node> root, const std::string& /*file*/) {
  for (const Ref<Animator>& animator : root->GetAllInChildren<Animator>(Hidden::Include)) {
    const Rig tied(animator->node, animator->play.Graph());
    Guarded(&*animator, [&] {
      for (const AnimatorState& state : animator->play.Graph().states) {
        for (const std::string& behaviour : state.behaviours) ComponentRegistry::Get(behaviour);
      }
    });
  }
}

}  // namespace

KV_REGISTER(Animator);
KV_SYSTEM(Phase::Animation, &Animator::StepAll);
KV_CONTENT_CHECK(&CheckAnimators);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnLoaded() { parameters_ = play.Graph().parameters; }

void Animator::OnEnable() {
  if (hiddenTriggerFrame_.value_or(Time::Frame()) != Time::Frame()) parameters_.ClearTriggers();
  hiddenTriggerFrame_.reset();
  // listed_ stays true until StepAll drops the entry, so an animator switched off and on between
  // two steps is not listed, and stepped, twice.
  if (!std::exchange(listed_, true)) animators.emplace_back(this);
}

void Animator::OnDisable() {
  // Hiding the node resets state, parameters and pose. Disabling the component alone, as Finish
  // does for a clip that does not hide its node, leaves the last pose standing.
  if (!node->IsActiveInScene()) Rebind();
}

void Animator::SetTrigger(const std::string& name) {
  // A hidden animator keeps only the triggers of the frame in which it is shown.
  if (!node->IsActiveInScene() && std::exchange(hiddenTriggerFrame_, Time::Frame()) != Time::Frame()) {
    parameters_.ClearTriggers();
  }
  parameters_.Trigger(name);
}

void Animator::Play(const std::string& state) {
  if (State(PlayingState()).name != state) Replay(state);
}

void Animator::Replay(const std::string& state) {
  const std::optional<size_t> index = play.Graph().Find(state);
  if (!index || !node->IsActiveInScene()) return;
  RestartClock();
  LeaveFor(*index);
}

void Animator::Sample(const std::string& state, float seconds) {
  if (const std::optional<size_t> index = play.Graph().Find(state))
    BoundRig().Pose(*index, seconds, seconds, 1);
}

void Animator::Rebind() {
  Rewind();
  parameters_ = play.Graph().parameters;
  if (rig_) rig_->ReturnToRest();
}

void Animator::Rewind() {
  ++jumps_;
  current_ = 0;
  next_.reset();
  entered_ = false;
  RestartClock();
}

void Animator::RestartClock() {
  stateTime_ = 0;
  transitionTime_ = 0;
  // With no earlier pose a state cannot count as over, and its events are sought from -1, so that
  // one at time 0 is not missed.
  posedAt_.reset();
}

float Animator::SpeedOf(size_t index) const {
  return std::max(State(index).speed * parameters_.Get(State(index).speedParameter, 1), 0.f);
}

float Animator::LengthOf(size_t index) const {
  // Speed 0 counts as 1 here to avoid a division by zero: a 2-second clip lasts 4 at speed 0.5 and
  // 2 at speed 0.
  return State(index).clip.length / (SpeedOf(index) > 0 ? SpeedOf(index) : 1);
}

float Animator::Delta() const {
  const bool isReal = time == Timing::Auto ? node->Layer() == Layers::Find("UI") : time == Timing::Real;
  return (isReal ? Time::UnscaledDelta() : Time::Delta()) * std::max(speed, 0.f);
}

Rig& Animator::BoundRig() {
  if (!rig_) rig_ = std::make_unique<Rig>(node, play.Graph());
  return *rig_;
}

void Animator::AddBehaviours() {
  for (const AnimatorState& state : play.Graph().states) {
    for (const std::string& className : state.behaviours) Behaviour(className);
  }
}

Ref<StateBehaviour> Animator::Behaviour(const std::string& className) {
  for (const Ref<StateBehaviour>& behaviour : node->GetAll<StateBehaviour>()) {
    if (behaviour->ClassName() == className) return behaviour;
  }
  const auto added = node->Add(ComponentRegistry::Get(className)).As<StateBehaviour>();
  if (!added) throw Failure("\"{}\" is no state behaviour", className);
  return added;
}

// This and the other steps that call game code return false when that code has stopped or redirected the
// animator.
bool Animator::Notify(size_t state, void (StateBehaviour::*hook)(Animator&)) {
  const uint32_t jumps = jumps_;
  for (const std::string& className : State(state).behaviours) {
    Guarded(this, [&] { (*Behaviour(className).*hook)(*this); });
  }
  return IsRunning() && jumps == jumps_;
}

bool Animator::EnterState() {
  // entered_ is set before the hook runs. If the hook calls Play for another state, LeaveFor
  // clears it again, and that state is entered at the next step.
  return std::exchange(entered_, true) || Notify(current_, &StateBehaviour::OnStateEnter);
}

bool Animator::LeaveFor(size_t state) {
  ++jumps_;
  next_.reset();
  const size_t left = std::exchange(current_, state);
  return !std::exchange(entered_, false) || Notify(left, &StateBehaviour::OnStateExit);
}

void Animator::BeginTransition(const StateTransition& transition) {
  for (const StateCondition& condition : transition.conditions) parameters_.Consume(condition.parameter);
  next_ = transition.target;
  RestartClock();
  BoundRig().BeginBlend(*next_);
  // current_ stays the old state until the blend ends. A step of 0 poses the target at its start
  // in this same frame and raises the events due there.
  Advance(0);
}

bool Animator::Advance(float delta) {
  const size_t state = PlayingState();
  const Clip& clip = State(state).clip;
  const std::optional<float> before = posedAt_;
  // Judged by the time last posed, so that the end pose is written once before the clip lets go:
  // with length 1 and steps to 0.9, 1.1 and 1.3, the second poses at 1 and the third returns
  // early. wasBlending also uses the time before this step, so the last step of a blend still
  // poses, at full weight.
  const bool wasOver = !clip.loop && before >= clip.length;
  const bool wasBlending = transitionTime_ < State(state).blend && next_;
  stateTime_ += delta * SpeedOf(state);
  transitionTime_ += delta;
  posedAt_ = stateTime_;
  // A finished clip lets go, so that code can move what it drove.
  if (wasOver && !wasBlending && std::ranges::none_of(clip.tracks, &Track::cycles)) return true;

  const uint32_t jumps = jumps_;
  const float weight = wasBlending ? SmoothStep(0, 1, transitionTime_ / State(state).blend) : 1;
  BoundRig().Pose(state, clip.loop ? Repeat(stateTime_, clip.length) : std::min(stateTime_, clip.length),
                  stateTime_, weight);
  if (jumps == jumps_) Invoke(rig_->EventsBetween(state, before.value_or(-1), stateTime_));
  return IsRunning() && jumps == jumps_;
}

void Animator::Finish(Clip::Ending ending) {
  if (!LeaveFor(0) && !IsRunning()) return;
  Rewind();
  if (ending == Clip::Ending::Hide) {
    node->SetActive(false);
  } else {
    SetEnabled(false);
  }
}

// A step makes one change at most. However long the frame, code that polls therefore sees every state and
// every transition.
void Animator::Step() {
  if (!EnterState() || !Advance(Delta())) return;
  if (next_) {
    if (transitionTime_ >= State(*next_).blend && LeaveFor(*next_)) EnterState();
    return;
  }
  const Clip& clip = State(current_).clip;
  // stateTime_ is not wrapped for a loop, so a looping clip counts as over from the end of its
  // first round on.
  const bool isOver = stateTime_ >= clip.length;
  if (const StateTransition* transition = play.Graph().OpenTransition(current_, isOver, parameters_)) {
    BeginTransition(*transition);
  } else if (isOver && clip.ending != Clip::Ending::Stay) {
    Finish(clip.ending);
  }
}

void Animator::StepAll() {
  // By index, since a clip may show further animators, which then start in this same frame.
  for (size_t i = 0; i < animators.size(); ++i) {
    // A copy of the reference, since a step may list further animators and so move the vector's
    // storage.
    const Ref<Animator> animator = animators[i];
    if (animator && animator->IsRunning()) Guarded(&*animator, [&] { animator->Step(); });
  }
  std::erase_if(animators, [](const Ref<Animator>& animator) {
    if (animator) animator->listed_ = animator->IsRunning();
    return !animator || !animator->listed_;
  });
}

}  // namespace karvoss
