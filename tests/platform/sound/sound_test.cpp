/*
 * Plays a two-second clip through sound sources and checks both what they report and what is
 * mixed. Without a recording, only playing state and position are looked at; after StartRecording,
 * Listen measures the level that comes out. Sounds run on real time, so a stopped game clock does
 * not hold them.
 */
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_output.h"
#include "platform/sound/sound_source.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class SoundTest : public SceneTest {
 protected:
  ~SoundTest() override { SoundOutput::Close(); }

  // The clip is a steady drone of two seconds.
  static Ref<SoundSource> Drone(const std::string& fields = "") {
    // The extra fields go in front of "clip", so each must end with a comma.
    return Build(R"({"SoundSource": {)" + fields + R"("clip": "Audio/Clips/EngineLoop"}})")
        ->Get<SoundSource>();
  }

  // Leaves out the first moments, in which the mixer fades to what was last asked for.
  static SoundRecording Listen(double seconds = 0.5) {
    RunFor(0.1);
    SoundOutput::TakeRecording();
    RunFor(seconds);
    return SoundOutput::TakeRecording();
  }
};

TEST_F(SoundTest, WithoutADeviceAClipEndsByRealTimeAndPitch) {
  Time::SetScale(0);
  const auto plain = Drone();
  const auto slow = Drone(R"("pitch": 0.5,)");
  const auto looping = Drone(R"("loop": true,)");
  RunFor(1.9);
  EXPECT_TRUE(plain->IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(plain->IsPlaying());
  EXPECT_EQ(plain->Position(), 0);
  // After 2.1 seconds, half pitch has covered 2.1 * 0.5 = 1.05 seconds of the clip, and the
  // looping one is 0.1 into its second round.
  EXPECT_NEAR(slow->Position(), 1.05, 0.03);
  EXPECT_NEAR(looping->Position(), 0.1, 0.03);
}

TEST_F(SoundTest, PauseKeepsThePlaceAndStopLosesIt) {
  const auto source = Drone();
  RunFor(0.5);
  source->Pause();
  RunFor(3);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_NEAR(source->Position(), 0.5, 0.03);
  // Playing on after a pause is not a new play, so the number stays at 1.
  EXPECT_EQ(source->PlayNumber(), 1);

  source->Stop();
  // UnPause continues only what was paused; after Stop there is nothing to go on with.
  source->UnPause();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->SetEnabled(true);
  // Play did nothing audible while disabled, but enabling the source starts it from the beginning.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Position(), 0);
  source->node->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, TheListenersPauseFreezesOldAndNewSoundsThatStillReadAsPlaying) {
  SoundOutput::StartRecording();
  const auto old = Drone();
  SoundListener::SetPaused(true);
  const auto fresh = Drone();
  // Longer than the clip, so if the pause only muted the sounds, they would be over before it is
  // lifted.
  EXPECT_EQ(Listen(3).Peak(), 0);
  EXPECT_TRUE(old->IsPlaying() && fresh->IsPlaying());
  SoundListener::SetPaused(false);
  EXPECT_GT(Listen().Level(), 0.05);
  SoundListener::SetPaused(true);
  EXPECT_EQ(Listen().Peak(), 0);
}

TEST_F(SoundTest, TheMixFollowsVolumeDistanceAndSide) {
  const auto source = Drone(R"("loop": true, "minDistance": 10, "maxDistance": 40,)");
  Build(R"({"position": [100, 0, -10], "SoundListener": {}})");
  RunFor(1);
  SoundOutput::StartRecording();
  const float full = Listen(2).Level();
  ASSERT_GT(full, 0.05);
  source->volume = 0.5f;
  EXPECT_NEAR(Listen(2).Level() / full, 0.5, 0.02);

  source->volume = 1;
  source->positioned = true;
  // The listener stands at z -10, so the distance is depth + 10. Up to 10 the sound is full, then
  // it falls as 10 / distance: 20 gives 0.5 and 40 gives 0.25. Beyond maxDistance it falls no
  // further, so 310 also gives 0.25.
  for (const auto& [depth, share] : {std::pair{0.f, 1.f}, {10.f, 0.5f}, {30.f, 0.25f}, {300.f, 0.25f}}) {
    source->node->SetPosition({100, 0, depth});
    EXPECT_NEAR(Listen(2).Level() / full, share, 0.02) << depth;
  }
  // Ten to the right of the listener and ten ahead.
  source->node->SetPosition({110, 0, 0});
  const SoundRecording aside = Listen();
  EXPECT_GT(aside.RightLevel(), 2 * aside.LeftLevel());

  source->node->Destroy();
  EXPECT_EQ(Listen().Peak(), 0);
}

TEST_F(SoundTest, MoreSoundsThanVoicesAllEndOnTime) {
  SoundOutput::StartRecording();
  std::vector<Ref<SoundSource>> sources;
  // Sources that get no voice must still count their time and end with the rest.
  for (int i = 0; i < 300; ++i) sources.push_back(Drone());
  RunFor(2.1);
  EXPECT_TRUE(std::ranges::none_of(sources, [](const auto& source) { return source->IsPlaying(); }));
  // A voice is free again once the others have ended.
  sources.front()->Play();
  EXPECT_GT(Listen().Level(), 0.05);
}

TEST_F(SoundTest, AMalformedClipIsOneErrorThatNamesIt) {
  WriteContent("Broken.wav", "RIFF, but not for long");
  ExpectError("Broken.wav");
  const auto source = Build(R"({"SoundSource": {"clip": "Broken"}})")->Get<SoundSource>();
  // Playing a clip that failed to load does nothing and adds no second error.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace karvoss
