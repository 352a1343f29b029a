/*
 * Turns the text of a track into notes with start, length, pitch and strength. The score's step
 * counter is the shared clock: each chord or rest starts at it and moves it on, so patterns simply
 * follow one another.
 */
#include "bake/sound/score.h"

#include <charconv>
#include <sstream>

#include "bake/baker.h"
#include "bake/sound/signal.h"

namespace karvoss {
namespace {

constexpr float kSoftStrength = 0.5f;
constexpr const char* kDrumNote = "A4";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    // Dropping empty words allows repeated spaces and a bar line at either end.
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

// Cuts a mark and the number behind it off the end of a word.
int TakeNumber(std::string& word, char mark, int fallback) {
  // Starts at the second character, so a mark never leaves an empty word.
  const size_t place = word.find(mark, 1);
  if (place == std::string::npos) return fallback;
  int number = 0;
  const auto [end, error] = std::from_chars(word.data() + place + 1, word.data() + word.size(), number);
  // The number must reach the end of the word, so suffixes have to be taken off from last to
  // first.
  if (error != std::errc() || end != word.data() + word.size()) throw Failure("cannot read \"{}\"", word);
  word.erase(place);
  return number;
}

void AddChord(Score& score, std::string word, int semitones) {
  // The length goes first because it stands behind the softness mark: "C4':2" is a soft C4 of two
  // steps.
  const int length = TakeNumber(word, ':', 1);
  const bool soft = word == "o" || word.ends_with('\'');
  if (word.ends_with('\'')) word.pop_back();
  if (word == "x" || word == "o") word = kDrumNote;
  // A rest adds no notes but still takes up its steps.
  if (word != ".") {
    for (const std::string& name : Split(word, '/')) {
      const float frequency = Transposed(NoteFrequency(name), static_cast<float>(semitones));
      score.notes.push_back({score.steps, length, frequency, soft ? kSoftStrength : 1});
    }
  }
  score.steps += length;
}

// Bars must be equally long, which catches the miscounted one that would put a track out of step.
void AddPattern(Score& score, const std::string& pattern, int semitones) {
  int barLength = 0;
  for (const std::string& bar : Split(pattern, '|')) {
    const int start = score.steps;
    for (const std::string& word : Split(bar, ' ')) AddChord(score, word, semitones);
    const int length = score.steps - start;
    // The first bar sets the length for its own pattern only; other patterns may differ.
    if (barLength == 0) barLength = length;
    if (length != barLength) throw Failure("the bar \"{}\" has {} steps, not {}", bar, length, barLength);
  }
}

}  // namespace

Score ReadScore(const Json& track) {
  Score score;
  if (const Json* notes = track.Find("notes")) {
    AddPattern(score, notes->AsString(), 0);
    return score;
  }
  for (std::string word : Split(track.At("order").AsString(), ' ')) {
    // ".:16" is a silence of 16 steps.
    if (word.starts_with('.')) {
      score.steps += TakeNumber(word, ':', 1);
      continue;
    }
    // Repeats must be written last: "A+3*2" plays pattern A twice, three semitones up, while
    // "A*2+3" is refused.
    const int times = TakeNumber(word, '*', 1);
    const int up = TakeNumber(word, '+', 0);
    const int down = TakeNumber(word, '-', 0);
    const std::string& pattern = track.At("patterns").At(word).AsString();
    for (int i = 0; i < times; ++i) AddPattern(score, pattern, up - down);
  }
  return score;
}

}  // namespace karvoss
