/*
 * Ties each state's tracks to channels and its events to calls, then poses the objects at the
 * times it is given. States that drive the same property of the same node share one channel, and
 * with it one value at rest. BeginBlend has to run before Pose is used with a weight below 1,
 * since it supplies the pose to mix from.
 */
#include "platform/animation/rig.h"

#include "platform/scene/format/references.h"

namespace karvoss {
namespace {

Ref<Node> FindTarget(Ref<Node> root, const std::string& path) {
  return path.empty() ? root : PathResolver(root).Find(path);
}

Call BindEvent(Ref<Node> root, const ClipEvent& event) {
  const Call call{FindTarget(root, event.path), event.method, event.argument};
  call.Validate();
  return call;
}

// How often a clip has passed a moment by then.
int TimesPassed(const Clip& clip, float moment, float time) {
  // For a loop of length 2 and a moment of 0.5, time 4.4 gives 2 passes and time 4.6 gives 3.
  if (time < moment) return 0;
  return clip.loop ? FloorToInt((time - moment) / clip.length) + 1 : 1;
}

}  // namespace

Rig::Rig(Ref<Node> root, const StateGraph& graph) {
  for (const AnimatorState& state : graph.states) {
    const auto attempt = [&](const std::string& what, FunctionRef<void()> bind) {
      try {
        bind();
      } catch (const Failure& failure) {
        Log::Write({LogKind::Error, fmt::format("state \"{}\", \"{}\": {}", state.name, what, failure.what()),
                    root->Path()});
      }
    };
    // Added even if nothing in it can be bound, so that indices match those of the graph's states.
    BoundClip& bound = clips_.emplace_back(&state.clip);
    for (const Track& track : state.clip.tracks) {
      attempt(track.path + ":" + track.property, [&] { bound.tracks.push_back(Bind(root, track)); });
    }
    for (const ClipEvent& event : state.clip.events) {
      attempt(event.method, [&] { bound.events.push_back({event.time, BindEvent(root, event)}); });
    }
  }
}

Rig::BoundTrack Rig::Bind(Ref<Node> root, const Track& track) {
  const Ref<Node> target = FindTarget(root, track.path);
  if (root->IsWithin(target) && (track.property == "shown" || track.property == "active")) {
    throw Failure("an animator hides itself with \"end\": \"hide\"");
  }
  // Tracks keep this address, which a std::map leaves valid as it grows.
  Channel& channel =
      channels_.try_emplace({target.Id(), track.property}, target, track.property).first->second;
  BoundTrack bound{&track, &channel};
  if (channel.Blends()) {
    // Converting now makes a key that does not fit drop its track here, instead of failing during
    // Pose.
    for (const Keyframe& key : track.keys) bound.numbers.push_back(channel.NumbersOf(key.value));
  }
  return bound;
}

void Rig::BeginBlend(size_t state) {
  for (BoundTrack& bound : clips_[state].tracks) {
    if (bound.channel->Blends()) bound.blendFrom = bound.channel->Current();
  }
}

void Rig::Pose(size_t state, float clipTime, float stateTime, float weight) {
  for (const BoundTrack& bound : clips_[state].tracks) {
    const Track::Span span = bound.track->SpanAt(bound.track->cycles ? stateTime : clipTime);
    if (bound.channel->Blends()) {
      const Vec4 keyed = glm::mix(bound.numbers[span.from], bound.numbers[span.to], span.share);
      bound.channel->Set(weight < 1 ? glm::mix(bound.blendFrom, keyed, weight) : keyed);
    } else {
      // Values that cannot blend ignore the weight and hold from one key to the next.
      bound.channel->Switch(bound.track->keys[span.from].value);
    }
  }
}

Calls Rig::EventsBetween(size_t state, float after, float upTo) const {
  const Clip& clip = *clips_[state].clip;
  Calls calls;
  for (const BoundEvent& event : clips_[state].events) {
    // An event exactly at `after` is left out and one at `upTo` is included, so adjoining steps
    // never repeat it. An event at 0 therefore needs a negative `after`. Several passes within one
    // step yield a single call.
    if (TimesPassed(clip, event.time, upTo) > TimesPassed(clip, event.time, after))
      calls.push_back(event.call);
  }
  return calls;
}

void Rig::ReturnToRest() {
  for (auto& [key, channel] : channels_) channel.ReturnToRest();
}

}  // namespace karvoss
