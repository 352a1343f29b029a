// The states of an animator and the ways between them. docs/animation.md has the format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace karvoss {

// Flags, numbers and triggers by name. One that was never set reads as 0.
class AnimatorParameters {
 public:
  void Set(std::string_view name, float value) { values_[std::string(name)] = {value, false}; }
  void Trigger(std::string_view name) { values_[std::string(name)] = {1, true}; }
  float Get(std::string_view name, float fallback = 0) const;
  bool IsTrigger(std::string_view name) const;
  // Clears a trigger; other parameters keep their value.
  void Consume(std::string_view name);
  void ClearTriggers();

 private:
  struct Value {
    float number = 0;
    bool isTrigger = false;
  };
  std::map<std::string, Value, std::less<>> values_;
};

struct StateCondition {
  enum class Test { Unequal, Equal, Less, Greater };

  std::string parameter;
  Test test = Test::Unequal;
  float value = 0;

  bool Holds(const AnimatorParameters& parameters) const;
};

struct StateTransition {
  std::vector<StateCondition> conditions;  // All must hold.
  size_t target = 0;
};

struct AnimatorState {
  std::string name;
  Clip clip;
  float speed = 1;
  std::string speedParameter;  // Scales the speed, when named.
  float blend = 0;             // Seconds over which the pose eases into this state.
  std::vector<std::string> behaviours;
  std::vector<StateTransition> on;    // Taken at any moment.
  std::vector<StateTransition> next;  // Taken once the clip is over.
};

// The first state is the one an animator starts in.
struct StateGraph {
  std::vector<AnimatorState> states;
  std::vector<StateTransition> any;  // Taken from every state.
  AnimatorParameters parameters;     // Their first values.

  // An object with "states", or one clip, which becomes the only state.
  static StateGraph FromJson(const Json& json);

  std::optional<size_t> Find(std::string_view name) const;
  // The way out of a state that is open now, if any.
  const StateTransition* OpenTransition(size_t from, bool clipIsOver, const AnimatorParameters& values) const;
};

// A field that holds a state graph: written in place, or "@Path" for the file "Path.animator.json".
class Animation {
 public:
  static Animation FromJson(const Json& json);
  Json ToJson() const { return source_ ? *source_ : Json(); }

  // One idle state when content gave none.
  const StateGraph& Graph() const;

 private:
  std::shared_ptr<const Json> source_;
  std::shared_ptr<const StateGraph> graph_;
};

}  // namespace karvoss
