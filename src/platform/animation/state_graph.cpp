/*
 * Reads state graphs from JSON, holds the parameters that steer them and picks the transition to
 * take. Transitions store the index of their target, so the names of all states must be in place
 * before any transition is read. Choosing a transition changes nothing: triggers stay set until
 * Consume or ClearTriggers removes them. Animation wraps a graph that is either loaded by name or
 * built from its own JSON.
 */
#include "platform/animation/state_graph.h"

#include <algorithm>
#include <sstream>

#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace karvoss {
namespace {

constexpr const char* kOnlyStateName = "Play";

// "Open", "!Open", "Stage=2", "Speed>0.5" or "Speed<0.5".
StateCondition ReadCondition(const std::string& text) {
  using Test = StateCondition::Test;
  if (text.starts_with('!')) return {text.substr(1), Test::Equal};
  const size_t sign = text.find_first_of("=<>");
  if (sign == std::string::npos) return {text};
  const Test test = text[sign] == '=' ? Test::Equal : text[sign] == '<' ? Test::Less : Test::Greater;
  // "Speed>0.5" becomes "Speed", Greater and 0.5. Spaces are not trimmed, so one before the sign
  // would become part of the parameter's name.
  return {text.substr(0, sign), test, Json::Parse(text.substr(sign + 1)).AsFloat()};
}

StateTransition ReadTransition(const std::string& conditions, const Json& target, const StateGraph& graph) {
  const auto index = graph.Find(target.AsString());
  if (!index) throw Failure("there is no state \"{}\"", target.AsString());
  StateTransition transition{.target = *index};
  std::istringstream parts(conditions);
  // Empty text yields no parts, and a transition without conditions is open at any time.
  for (std::string part; std::getline(parts, part, '&');)
    transition.conditions.push_back(ReadCondition(part));
  return transition;
}

// A plain string is an unconditional transition. In an object each key holds the conditions and
// each value the target; their order matters, because the first open one is taken.
std::vector<StateTransition> ReadTransitions(const Json& json, const StateGraph& graph) {
  if (json.IsNull()) return {};
  if (json.IsString()) return {ReadTransition("", json, graph)};
  std::vector<StateTransition> transitions;
  for (const auto& [conditions, target] : json.Members()) {
    transitions.push_back(ReadTransition(conditions, target, graph));
  }
  return transitions;
}

// These members have to leave the JSON before the clip is read from it, since the clip's reader
// throws on names that it does not know.
void TakeStateMembers(Json& json, AnimatorState& state, const StateGraph& graph) {
  state.on = ReadTransitions(json.Take("on"), graph);
  state.next = ReadTransitions(json.Take("next"), graph);
  if (const Json blend = json.Take("blend"); !blend.IsNull()) state.blend = blend.AsFloat();
  // Text names a parameter to take the speed from, and a number is the speed itself.
  if (const Json speed = json.Take("speed"); speed.IsString()) {
    state.speedParameter = speed.AsString();
  } else if (!speed.IsNull()) {
    state.speed = speed.AsFloat();
  }
  if (const Json behaviour = json.Take("behaviour"); behaviour.IsString()) {
    state.behaviours.push_back(behaviour.AsString());
  } else if (!behaviour.IsNull()) {
    for (const Json& name : behaviour.Items()) state.behaviours.push_back(name.AsString());
  }
}

// Works on its own copy of the JSON, because taking members out changes it. A state that is not an
// object has only a clip.
void ReadState(Json json, AnimatorState& state, const StateGraph& graph) {
  try {
    if (json.IsObject()) TakeStateMembers(json, state, graph);
    state.clip = Clip::FromJson(json);
  } catch (const Failure& failure) {
    throw Failure("state \"{}\": {}", state.name, failure.what());
  }
}

bool IsOpen(const StateTransition& transition, const AnimatorParameters& values) {
  return std::ranges::all_of(transition.conditions, [&](const StateCondition& c) { return c.Holds(values); });
}

bool UsesTrigger(const StateTransition& transition, const AnimatorParameters& values) {
  return std::ranges::any_of(transition.conditions,
                             [&](const StateCondition& c) { return values.IsTrigger(c.parameter); });
}

const StateTransition* FirstOpen(const std::vector<StateTransition>& transitions,
                                 const AnimatorParameters& values) {
  for (const StateTransition& transition : transitions) {
    if (IsOpen(transition, values)) return &transition;
  }
  return nullptr;
}

std::shared_ptr<StateGraph> LoadGraph(const AssetSource& source) {
  return std::make_shared<StateGraph>(StateGraph::FromJson(source.ParseJson()));
}

}  // namespace

KV_ASSET(StateGraph, ".animator.json", &LoadGraph);

float AnimatorParameters::Get(std::string_view name, float fallback) const {
  const auto found = values_.find(name);
  return found == values_.end() ? fallback : found->second.number;
}

bool AnimatorParameters::IsTrigger(std::string_view name) const {
  const auto found = values_.find(name);
  return found != values_.end() && found->second.isTrigger;
}

// Does nothing for flags, numbers and unknown names, so it can be called for any parameter.
void AnimatorParameters::Consume(std::string_view name) {
  if (IsTrigger(name)) values_.erase(values_.find(name));
}

void AnimatorParameters::ClearTriggers() {
  std::erase_if(values_, [](const auto& entry) { return entry.second.isTrigger; });
}

bool StateCondition::Holds(const AnimatorParameters& parameters) const {
  const float actual = parameters.Get(parameter);
  switch (test) {
    case Test::Unequal: return actual != value;
    // Exact comparison is dependable for whole numbers, which a float holds precisely up to
    // 16777216.
    case Test::Equal: return actual == value;
    case Test::Less: return actual < value;
    case Test::Greater: return actual > value;
  }
  return false;
}

StateGraph StateGraph::FromJson(const Json& json) {
  StateGraph graph;
  const Json* states = json.Find("states");
  if (!states) {
    // Without "states" the whole JSON describes a single state, which its own transitions can name
    // as "Play".
    ReadState(json, graph.states.emplace_back(AnimatorState{.name = kOnlyStateName}), graph);
    return graph;
  }
  json.AllowOnly({"states", "any", "parameters"});
  if (states->Members().empty()) throw Failure("an animator needs a state");
  // Transitions may name later states, so all names come first.
  for (const Json::Member& state : states->Members()) graph.states.push_back({.name = state.name});
  // The vector no longer grows here, so the references into it and the indices that Find returns
  // stay valid.
  for (AnimatorState& state : graph.states) ReadState(states->At(state.name), state, graph);
  graph.any = ReadTransitions(json.Or("any", {}), graph);
  if (const Json* parameters = json.Find("parameters")) {
    for (const auto& [name, value] : parameters->Members()) {
      // Flags are stored as 1 or 0, the same numbers that conditions compare with.
      graph.parameters.Set(name, value.IsBool() ? float(value.AsBool()) : value.AsFloat());
    }
  }
  return graph;
}

std::optional<size_t> StateGraph::Find(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimatorState::name);
  if (found == states.end()) return std::nullopt;
  return found - states.begin();
}

// Tries the transitions from any state first, then the state's own "on", and "next" only once the
// clip is over. The pointer leads into this graph and is null when nothing is open.
const StateTransition* StateGraph::OpenTransition(size_t from, bool clipIsOver,
                                                  const AnimatorParameters& values) const {
  for (const StateTransition& transition : any) {
    // A flag stays set, and would restart its own state for ever.
    const bool wouldRepeat = transition.target == from && !UsesTrigger(transition, values);
    // If a flag "Dead" leads to "Die", it is skipped while in "Die". A trigger "Hit" that leads to
    // "Hurt" may restart "Hurt", as taking the transition uses the trigger up.
    if (!wouldRepeat && IsOpen(transition, values)) return &transition;
  }
  if (const StateTransition* transition = FirstOpen(states[from].on, values)) return transition;
  return clipIsOver ? FirstOpen(states[from].next, values) : nullptr;
}

Animation Animation::FromJson(const Json& json) {
  Animation animation;
  animation.source_ = std::make_shared<Json>(json);
  // "@door" loads the graph named "door", and a failed load throws. Text without the sign is read
  // as the tweens of a single state.
  if (json.IsString() && json.AsString().starts_with('@')) {
    animation.graph_ = Resources::Load<StateGraph>(json.AsString().substr(1));
    if (!animation.graph_) throw Failure("there is no animator \"{}\"", json.AsString());
  } else {
    animation.graph_ = std::make_shared<StateGraph>(StateGraph::FromJson(json));
  }
  return animation;
}

const StateGraph& Animation::Graph() const {
  // Gives an Animation without a graph one idle state, so that index 0 is valid before anything is
  // assigned.
  static const StateGraph kIdle{.states = {{.name = "Idle"}}};
  return graph_ ? *graph_ : kIdle;
}

}  // namespace karvoss
