/*
 * Collects input reports in a queue and applies them at the start of each frame, so that the game
 * sees one steady state throughout the frame. InputFeed only appends closures; BeginFrame clears
 * what belonged to the last frame and runs them in order. A report that would hide an earlier one
 * from the game returns false, and it and all behind it wait for the next frame. The Input getters
 * just read the resulting state.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "platform/scene/frames.h"
#include "platform/state/process_state.h"

namespace karvoss {
namespace {

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

// Applies one report, or returns false when it has to wait for the next frame.
using Report = std::function<bool()>;

struct InputState {
  std::deque<Report> queue;
  Keys held;
  // Keys that went down or up in this frame. Together with held it tells a press from a release.
  Keys changed;
  std::string typed;
  std::vector<Touch> touches;
  Vec2 pointer{};
  float wheel = 0;
  bool multiTouch = true;
  bool keysCaptured = false;
};

InputState state;
KV_RESETS(state);

constexpr int kBeforeAllElse = -100;
KV_SYSTEM(Phase::Background, &InputFeed::BeginFrame, kBeforeAllElse);

size_t Bit(Key key) { return static_cast<size_t>(key); }

Touch* FindTouch(int finger) {
  const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
  return found == state.touches.end() ? nullptr : &*found;
}

bool SetKey(Key key, bool down) {
  // A report that changes nothing is used up. A second change in one frame waits: if down and up
  // arrive together, the key is held for this frame and released in the next.
  if (state.held[Bit(key)] == down) return true;
  if (state.changed[Bit(key)]) return false;
  state.held[Bit(key)] = down;
  state.changed[Bit(key)] = true;
  return true;
}

bool PutFingerDown(int finger, Vec2 position) {
  // A finger that lifted in this frame is still listed, so its new touch waits until BeginFrame
  // has removed the old one. A repeated report for a finger that is down is dropped.
  if (const Touch* touch = FindTouch(finger)) return touch->phase != TouchPhase::Ended;
  if (state.touches.empty() || state.multiTouch) state.touches.push_back({finger, position});
  return true;
}

bool MoveFinger(int finger, Vec2 position, TouchPhase phase) {
  Touch* touch = FindTouch(finger);
  if (!touch) {
    state.pointer = position;
    return true;
  }
  // A new touch keeps Began for one full frame, so even a quick tap is seen as pressed before it
  // is seen as released.
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
  if (phase == TouchPhase::Moved && position == touch->position) return true;
  // Several moves in one frame add up: 3 pixels and then 4 give a delta of 7.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = phase;
  return true;
}

bool ReleaseEverything() {
  const bool justTouched = std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0;
  // Waits while a key or finger went down in this very frame, since its press would otherwise
  // never be seen.
  if (justTouched || (state.held & state.changed).any()) return false;
  // Marking the held keys as changed makes KeyReleased report them in this frame.
  state.changed |= state.held;
  state.held.reset();
  for (Touch& touch : state.touches) touch.phase = TouchPhase::Ended;
  return true;
}

float Axis(Key less, Key otherLess, Key more, Key otherMore) {
  // Opposite keys cancel out to 0, and two keys for the same direction still give 1.
  return static_cast<float>(Input::KeyHeld(more) || Input::KeyHeld(otherMore)) -
         static_cast<float>(Input::KeyHeld(less) || Input::KeyHeld(otherLess));
}

bool FirstTouchIs(TouchPhase phase) { return !state.touches.empty() && state.touches.front().phase == phase; }

}  // namespace

bool Input::KeyHeld(Key key) { return !state.keysCaptured && state.held[Bit(key)]; }
bool Input::KeyPressed(Key key) { return KeyHeld(key) && state.changed[Bit(key)]; }
// Unlike KeyHeld and KeyPressed, this ignores the capture, so a release is reported even while the
// keys are captured.
bool Input::KeyReleased(Key key) { return !state.held[Bit(key)] && state.changed[Bit(key)]; }
void Input::CaptureKeys(bool captured) { state.keysCaptured = captured; }
bool Input::CapturedKeyPressed(Key key) { return state.held[Bit(key)] && state.changed[Bit(key)]; }
float Input::HorizontalAxis() { return Axis(Key::Left, Key::A, Key::Right, Key::D); }
float Input::VerticalAxis() { return Axis(Key::Down, Key::S, Key::Up, Key::W); }
const std::string& Input::TypedText() { return state.typed; }

std::span<const Touch> Input::Touches() { return state.touches; }
void Input::SetMultiTouch(bool enabled) { state.multiTouch = enabled; }
bool Input::MultiTouch() { return state.multiTouch; }

Vec2 Input::PointerPosition() { return state.pointer; }
// A lifted finger is still listed for one frame, so an entry in the list alone does not mean held.
bool Input::PointerHeld() { return !state.touches.empty() && !PointerReleased(); }
bool Input::PointerPressed() { return FirstTouchIs(TouchPhase::Began); }
bool Input::PointerReleased() { return FirstTouchIs(TouchPhase::Ended); }
float Input::Wheel() { return state.wheel; }

void InputFeed::KeyDown(Key key) {
  state.queue.push_back([key] { return SetKey(key, true); });
}

void InputFeed::KeyUp(Key key) {
  state.queue.push_back([key] { return SetKey(key, false); });
}

void InputFeed::Type(std::string_view text) {
  // The text is copied, because the closure runs later, when the caller's buffer may be gone.
  state.queue.push_back([text = std::string(text)] {
    state.typed += text;
    return true;
  });
}

void InputFeed::FingerDown(int finger, Vec2 position) {
  state.queue.push_back([=] { return PutFingerDown(finger, position); });
}

void InputFeed::FingerMove(int finger, Vec2 position) {
  state.queue.push_back([=] { return MoveFinger(finger, position, TouchPhase::Moved); });
}

void InputFeed::FingerUp(int finger, Vec2 position) {
  state.queue.push_back([=] { return MoveFinger(finger, position, TouchPhase::Ended); });
}

void InputFeed::TurnWheel(float notches) {
  state.queue.push_back([notches] {
    state.wheel += notches;
    return true;
  });
}

void InputFeed::ReleaseAll() { state.queue.push_back(ReleaseEverything); }

void InputFeed::BeginFrame() {
  state.changed.reset();
  state.typed.clear();
  state.wheel = 0;
  // Ended touches have had their one frame and must go before the queue runs, or a waiting
  // FingerDown for the same finger would be held up again.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  while (!state.queue.empty() && state.queue.front()()) state.queue.pop_front();
  // While a finger is down the pointer follows the first one, whatever a hovering move set before.
  if (!state.touches.empty()) state.pointer = state.touches.front().position;
}

}  // namespace karvoss
