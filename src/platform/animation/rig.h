#pragma once

#include <map>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/state_graph.h"
#include "platform/scene/calls.h"

namespace karvoss {

// The clips of a state graph, tied to the objects that they drive. The graph must outlive it.
class Rig {
 public:
  // What cannot be tied is logged and left out, so that the states still run their course.
  Rig(Ref<Node> root, const StateGraph& graph);

  // Notes the present pose as the one that the state eases away from.
  void BeginBlend(size_t state);
  // `weight` is the state's share against that pose.
  void Pose(size_t state, float clipTime, float stateTime, float weight);
  // The calls that lie after one moment of the state and up to another.
  Calls EventsBetween(size_t state, float after, float upTo) const;
  void ReturnToRest();

 private:
  struct BoundTrack {
    const Track* track;
    Channel* channel;
    std::vector<Vec4> numbers;  // By key.
    Vec4 blendFrom{};
  };
  struct BoundEvent {
    float time;
    Call call;
  };
  struct BoundClip {
    const Clip* clip;
    std::vector<BoundTrack> tracks;
    std::vector<BoundEvent> events;
  };

  BoundTrack Bind(Ref<Node> root, const Track& track);

  std::map<std::pair<ObjectId, std::string>, Channel> channels_;
  std::vector<BoundClip> clips_;
};

}  // namespace karvoss
