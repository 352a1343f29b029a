/*
 * Synthesises short sounds from Json and measures the samples, since they cannot be compared by
 * ear. Strength tells whether a pitch is present in a stretch of time; other tests look at the
 * length, the steps between samples and the peaks. Faulty sounds must throw a Failure that names
 * the place.
 */
#include "bake/sound/synthesiser.h"

#include <gmock/gmock.h>

#include "platform/log/log.h"
#include "platform/maths/scalar.h"

namespace karvoss {
namespace {

// "flute" is the only instrument on offer. Its short release lets a note die away before the rest
// after it is measured.
Samples Make(const std::string& sound) {
  return Synthesise(Json::Parse(sound), Json::Parse(R"({"flute": [{"release": 0.02}]})"), 1).front();
}

// How much of one frequency there is between two moments.
double Strength(const Samples& samples, double frequency, double from, double to) {
  // Correlating with both sine and cosine makes the result independent of phase. It is a sum and
  // not a mean, so it grows with the stretch, and limits hold only for stretches of similar
  // length.
  double sine = 0, cosine = 0;
  for (size_t i = SampleCount(from); i < SampleCount(to); ++i) {
    const double angle = 2 * kPi * frequency * static_cast<double>(i) / kSampleRate;
    sine += samples.at(i) * std::sin(angle);
    cosine += samples.at(i) * std::cos(angle);
  }
  return std::hypot(sine, cosine);
}

TEST(Synthesiser, EveryPitchedWaveIsInTune) {
  for (const char* wave : {"sine", "triangle", "saw", "square", "pluck"}) {
    const Samples samples =
        Make(fmt::format(R"({{"layers": [{{"wave": "{}", "note": "A5", "length": 1}}]}})", wave));
    // Half a second tells apart pitches about 2 Hz from each other, so 3 Hz to either side, some 6
    // cents, shows a wave that is out of tune.
    EXPECT_GT(Strength(samples, 880, 0, 0.5), 2 * Strength(samples, 877, 0, 0.5)) << wave;
    EXPECT_GT(Strength(samples, 880, 0, 0.5), 2 * Strength(samples, 883, 0, 0.5)) << wave;
  }
}

TEST(Synthesiser, PlaysPatternsInOrderAndLoopsAtTheirEnd) {
  const Samples samples = Make(R"({"tempo": 60, "loop": true, "tracks": [
    {"play": "flute", "patterns": {"a": "A4:2 .:2"}, "order": "a a+12*2 .:4 a-12"}]})");
  // Pattern a has 4 steps and lasts 1 s. The order plays it once, twice an octave up, rests for 4
  // steps and plays it an octave down: 5 s. The rest is second 3, so 220 Hz falls in second 4.
  EXPECT_EQ(samples.size(), SampleCount(5));
  for (const auto& [second, frequency] : {std::pair{0, 440}, {1, 880}, {2, 880}, {4, 220}}) {
    EXPECT_GT(Strength(samples, frequency, second, second + 0.4), 1000) << second;
    EXPECT_LT(Strength(samples, frequency, second + 0.6, second + 1), 1) << second;
  }
}

TEST(Synthesiser, ALoopClosesWithoutAClick) {
  // Neither the drone's cycles nor the late note's tail fit the loop.
  const Samples samples = Make(R"({"loop": 0.5, "reverb": 0.5, "layers": [
    {"pitch": 100.7}, {"pitch": 130, "at": 0.45, "attack": 0.02, "decay": 1}]})");
  float steepest = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
  // The seam may be no steeper than the steepest step inside. The limit below keeps a click inside
  // from excusing one at the seam.
  EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  EXPECT_LT(steepest, 0.01f);
}

TEST(Synthesiser, NeverClips) {
  const Samples samples =
      Make(R"({"loudness": 0, "layers": [{"wave": "crackle", "pitch": 50, "length": 1}]})");
  EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 0.95f)));
}

TEST(Synthesiser, NamesThePlaceOfAFault) {
  // Layers and tracks are counted from 1. A bar is measured against the one before it, and in a
  // loop the tracks must be equally long.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"layers": [{"decay": 1}, {"wave": "wobble"}]})", "layer 2: \"wobble\" is no wave"},
      {R"({"layers": [{"decai": 1}]})", "decai"},
      {R"({"layers": [{"pitch": 100}]})", "needs a \"length\""},
      {R"({"tracks": [{"play": "tuba", "notes": "A4"}]})", "tuba"},
      {R"({"tracks": [{"notes": "A4 H4"}]})", "track 1: \"H4\" is no note"},
      {R"({"tracks": [{"notes": "A4:4 | A4:3"}]})", "has 3 steps, not 4"},
      {R"({"loop": true, "tracks": [{"notes": "A4:4"}, {"notes": "A4:5"}]})", "track 2: it has 5 steps"},
      {"{}", "silent"},
  };
  for (const auto& [sound, message] : faults) {
    EXPECT_THAT([&] { Make(sound); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace karvoss
