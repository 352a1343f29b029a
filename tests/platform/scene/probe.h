/*
 * Gives the scene tests a component that content can fill with every kind of field used here and
 * that logs its hooks into one list shared by all probes.
 */
#pragma once

#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace karvoss {

// Writes down its hooks as "name.hook".
class Probe : public Component {
 public:
  KV_NESTED_ENUM(Mood, Calm, Angry = 5);

  struct Link {
    Ref<Probe> to;
    float weight = 1;

    KV_RECORD(Link, to, weight);
  };

  static inline std::vector<std::string> heard;
  KV_RESETS(heard);

  int order = 0;
  int count = 0;
  Mood mood = Mood::Calm;
  std::string label;
  std::string hidesOn;  // The hook in which it hides its node.
  std::string throwsOn;
  Ref<Node> other;
  std::vector<Ref<Node>> others;
  std::vector<Link> links;
  Calls calls;

  void OnCreate() override { Hear("create"); }
  void OnEnable() override { Hear("enable"); }
  void OnStart() override { Hear("start"); }
  void OnFrame() override { Hear("frame"); }
  void OnLateFrame() override { Hear("late"); }
  void OnDisable() override { Hear("disable"); }
  void OnDestroy() override { Hear("destroy"); }
  int Order() const override { return order; }

  void Add(int amount) { count += amount; }

  // The wait is taken by value, so it lives in the coroutine's frame after the caller's argument
  // is gone.
  Routine AddAfter(Wait wait, int amount) {
    co_await std::move(wait);
    Add(amount);
  }

  // The exchange leaves the list empty, so a hook is returned once.
  static std::string TakeHeard() { return fmt::format("{}", fmt::join(std::exchange(heard, {}), " ")); }

 private:
  void Hear(std::string_view hook) {
    // The hook is noted before it hides or throws, so "a.frame" comes ahead of the "a.disable"
    // that it causes.
    heard.push_back(fmt::format("{}.{}", node->name, hook));
    if (hook == hidesOn) node->SetActive(false);
    if (hook == throwsOn) throw Failure("thrown on purpose");
  }

  KV_FIELDS(Probe, Component, order, count, mood, label, hidesOn, throwsOn, other, others, links, calls, Add);
};

}  // namespace karvoss
