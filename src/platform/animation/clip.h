// What an animation does, apart from any object that it is played on. docs/animation.md has the format.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/easing.h"
#include "platform/json/json.h"

namespace karvoss {

struct Keyframe {
  float time = 0;
  Json value;
  Easing easing = Easing::Linear;  // Of the stretch that ends at this key.
};

// The keys of one property of one object.
struct Track {
  std::string path;  // Relative to the animated object; empty for the object itself.
  std::string property;
  std::vector<Keyframe> keys;  // At least one, ascending in time.
  bool cycles = false;         // Repeats at its own pace, however long the clip is.

  // The two keys around a moment and the eased share of the second.
  struct Span {
    size_t from = 0;
    size_t to = 0;
    float share = 0;
  };
  Span SpanAt(float time) const;
};

// A method that is called when the clip passes a moment.
struct ClipEvent {
  float time = 0;
  std::string path;
  std::string method;  // "Class.Method"
  Json argument;
};

struct Clip {
  // What becomes of the animated object when the clip is over.
  enum class Ending { Stay, Hide, Disable };

  // Code waits for the length of idle states too, so a clip that does nothing is short.
  static constexpr float kEmptyLength = 0.1f;

  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
  float length = kEmptyLength;  // Seconds.
  bool loop = false;
  Ending ending = Ending::Stay;

  // An object of tracks and settings, or just the tweens as a text or a list of texts.
  static Clip FromJson(const Json& json);

  bool IsEmpty() const { return tracks.empty() && events.empty(); }
  // Joins the keys to those of an earlier track of the same property.
  void Add(Track track);
};

}  // namespace karvoss
