/*
 * Turns JSON into a clip of tracks and events, and finds which keys surround a given moment. An
 * object is read member by member, with each failure prefixed by the member's name; anything else
 * is taken as tweens. Tracks from both sources pass through Clip::Add, which keeps one track for
 * each path and property. The length is settled last, because it may depend on all that was read.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/animation/tweens.h"
#include "platform/log/log.h"
#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

// "Window/Title:alpha" names a path and what is meant there.
std::pair<std::string, std::string> SplitAddress(const std::string& address) {
  const size_t colon = address.rfind(':');
  if (colon == std::string::npos) return {"", address};
  return {address.substr(0, colon), address.substr(colon + 1)};
}

// Tells keys from a constant: [[0, 1], [2, 5]] is two keys, while [1, 2, 3] is one vector that
// holds from time 0.
bool IsKeyList(const Json& json) { return json.IsArray() && !json.Items().empty() && json.At(0).IsArray(); }

Track ReadTrack(const std::string& address, const Json& json) {
  Track track;
  std::tie(track.path, track.property) = SplitAddress(address);
  if (!IsKeyList(json)) {
    track.keys.push_back({.value = json});
    return track;
  }
  for (const Json& key : json.Items()) {
    const Easing easing = key.Items().size() > 2 ? ParseEasing(key.At(2).AsString()) : Easing::Linear;
    track.keys.push_back({key.At(0).AsFloat(), key.At(1), easing});
  }
  if (!std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) throw Failure("the keys must ascend in time");
  return track;
}

ClipEvent ReadEvent(const Json& json) {
  ClipEvent event{.time = json.At(0).AsFloat()};
  std::tie(event.path, event.method) = SplitAddress(json.At(1).AsString());
  if (json.Items().size() > 2) event.argument = json.At(2);
  return event;
}

Clip::Ending ReadEnding(const std::string& name) {
  if (name == "hide") return Clip::Ending::Hide;
  if (name == "disable") return Clip::Ending::Disable;
  throw Failure("expected \"hide\" or \"disable\", found \"{}\"", name);
}

void ReadTweens(const Json& json, Clip& clip) {
  if (json.IsString()) return clip.Add(ParseTween(json.AsString()));
  for (const Json& tween : json.Items()) clip.Add(ParseTween(tween.AsString()));
}

void ReadMember(const std::string& name, const Json& value, Clip& clip) {
  if (name.find(':') != std::string::npos) {
    clip.Add(ReadTrack(name, value));
  } else if (name == "fx") {
    ReadTweens(value, clip);
  } else if (name == "events") {
    for (const Json& event : value.Items()) clip.events.push_back(ReadEvent(event));
    // Events at the same time keep their written order. NaturalLength relies on the last event
    // being the latest.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  } else if (name == "loop") {
    clip.loop = value.AsBool();
  } else if (name == "end") {
    clip.ending = ReadEnding(value.AsString());
  } else if (name == "length") {
    // A looping clip's length is a divisor when its events are counted, so 0 must not get through.
    // FromJson stores the value.
    if (value.AsFloat() <= 0) throw Failure("must be above 0");
  } else {
    throw Failure("unknown member (a track is written \"path:property\")");
  }
}

// The latest event or key decides: an event at 0.5 and a last key at 1.2 give 1.2. Constants alone
// end at 0 and so get kEmptyLength.
float NaturalLength(const Clip& clip) {
  float length = clip.events.empty() ? 0 : clip.events.back().time;
  for (const Track& track : clip.tracks) length = std::max(length, track.keys.back().time);
  return length > 0 ? length : Clip::kEmptyLength;
}

}  // namespace

Track::Span Track::SpanAt(float time) const {
  if (cycles) time = Repeat(time, keys.back().time);
  // Finds the first key strictly later than the time, so the stretch is never empty and, of two
  // keys at one time, the second takes over there. With keys at 0, 1 and 3, time 2 gives keys 1
  // and 2 and a linear share of 0.5. Before the first key and after the last, that key's value
  // holds.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin();
  if (next == 0) return {};
  if (next == keys.size()) return {next - 1, next - 1, 0};
  return {next - 1, next, Ease(keys[next].easing, InverseLerp(keys[next - 1].time, keys[next].time, time))};
}

Clip Clip::FromJson(const Json& json) {
  Clip clip;
  if (json.IsObject()) {
    for (const auto& [name, value] : json.Members()) {
      try {
        ReadMember(name, value, clip);
      } catch (const Failure& failure) {
        throw Failure("\"{}\": {}", name, failure.what());
      }
    }
  } else {
    ReadTweens(json, clip);
  }
  const Json* length = json.Find("length");
  clip.length = length ? length->AsFloat() : NaturalLength(clip);
  return clip;
}

void Clip::Add(Track track) {
  const auto same = std::ranges::find_if(tracks, [&](const Track& other) {
    return other.path == track.path && other.property == track.property;
  });
  if (same == tracks.end()) return tracks.push_back(std::move(track));
  // A cycling track wraps at its last key, so joined keys would change its period.
  if (same->cycles || track.cycles) {
    throw Failure("a repeating tween needs \"{}:{}\" for itself", track.path, track.property);
  }
  // The earlier keys hold until the later ones begin.
  track.keys.front().easing = Easing::Step;
  same->keys.insert(same->keys.end(), track.keys.begin(), track.keys.end());
  // Stable, so that where times are equal the keys added later come second and win in SpanAt.
  std::ranges::stable_sort(same->keys, {}, &Keyframe::time);
}

}  // namespace karvoss
