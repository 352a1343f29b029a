/*
 * Plays clips and actions through the static Audio service, lets simulated time pass and compares
 * what is still heard with what should be. Audible() and FindAll read the sources of the scene, so
 * the results rest on what plays and not on the service's own account of it. Tests that need an
 * action outside the table build it in the fixture with Make and invoke it directly. The last test
 * plays nothing: it walks the whole action table and inspects the samples of its clips.
 */
#include "audio/audio.h"

#include "audio/actions/audio_action_manager.h"
#include "audio/audible.h"
#include "audio/audio_manager.h"
#include "platform/scene/search.h"
#include "platform/sound/sound_clip.h"
#include "platform/sound/sound_source.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// "Click" lasts 0.1 s, "EngineLoop" and "GarageIdle" 2 s.
class AudioTest : public SceneTest {
 protected:
  static Asset<SoundClip> Clip(const std::string& name) { return Asset<SoundClip>("Audio/Clips/" + name); }

  // Appends to the shared action's clips without clearing them, so a test that calls it repeatedly
  // must reset `action_` first.
  AudioAction& Make(AudioAction::PlayType type, const std::vector<std::string>& clips) {
    action_.playType = type;
    for (const std::string& name : clips) action_.clips.push_back({Clip(name)});
    return action_;
  }

  AudioAction action_;
};

TEST_F(AudioTest, ThePoolGrowsOnlyWhenAllItsSourcesAreInUse) {
  // The 0.2 s outlast a Click of 0.1 s, so the second round finds all 51 sources free. Had it made
  // new ones, 102 would exist at the end.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 51; ++i) Audio::PlayClip(Clip("Click"), 1);
    EXPECT_EQ(Audible().size(), 51u);
    RunFor(0.2);
  }
  EXPECT_EQ(FindAll<SoundSource>().size(), 51u);
}

TEST_F(AudioTest, SoundsAndMusicHaveVolumesAndPausesOfTheirOwn) {
  const auto sound = Audio::PlayClip(Clip("EngineLoop"), 0.8f);
  const auto music = Audio::PlayBackgroundMusic(Clip("HubMusic"), 0.6f, true);
  const auto own =
      Build(R"({"SoundSource": {"clip": "Audio/Clips/Wind", "volume": 0.4}, "AudioSourceObject": {}})")
          ->Get<SoundSource>();
  Audio::SetSoundVolume(0.5f);
  Audio::SetMusicVolume(0.25f);
  // Each volume is the one asked for times that of its group: 0.8 * 0.5, 0.4 * 0.5 and 0.6 * 0.25.
  // The group volumes are powers of two, so the products are exact and can be compared without a
  // tolerance.
  EXPECT_THAT((std::array{sound->volume, own->volume, music->volume}), ElementsAre(0.4f, 0.2f, 0.15f));

  RunFor(0.5);
  Audio::Pause();
  // Longer than the 1.5 s that EngineLoop has left. It is heard again after Resume only if its
  // position stood still.
  RunFor(3);
  EXPECT_THAT(Audible(), ElementsAre("HubMusic"));
  Audio::Resume();
  EXPECT_THAT(Audible(), UnorderedElementsAre("HubMusic", "EngineLoop", "Wind"));
  Audio::Stop();
  EXPECT_THAT(Audible(), UnorderedElementsAre("HubMusic", "Wind"));
  // A source of the scene's own gets its authored volume back when it is disabled; 0.2 becomes 0.4
  // again.
  own->node->SetActive(false);
  EXPECT_EQ(own->volume, 0.4f);
}

TEST_F(AudioTest, TheSameMusicPlaysOnAndDisabledMusicWaits) {
  Audio::PlayAction(Audio::Action::OnRam, {500, 0, 0}, 1, 2);
  RunFor(1);
  const auto music = Audio::PlayBackgroundMusic(Clip("HubMusic"), 1, true);
  EXPECT_FALSE(music->positioned) << "it has the source of the positioned sound";
  RunFor(1);
  // InterfaceMusic plays HubMusic too. Neither asking for it again nor stopping that action may
  // set back the track, which has run for 1 s.
  Audio::PlayAction(Audio::Action::InterfaceMusic)->Stop();
  EXPECT_GT(music->Position(), 0.9f);

  Audio::SetMusicEnabled(false);
  // Music asked for while music is off is silent but remembered: once enabled, MapMusic is heard
  // and not the earlier HubMusic.
  Audio::PlayAction(Audio::Action::MapMusic);
  EXPECT_THAT(Audible(), IsEmpty());
  Audio::SetMusicEnabled(true);
  EXPECT_THAT(Audible(), ElementsAre("MapMusic"));
}

TEST_F(AudioTest, ActionsAreFoundByTheirExactName) {
  EXPECT_TRUE(Audio::PlayAction("OnMineExplosion"));
  for (const char* name : {"", "None", "OnFallingRock", "onmineexplosion"})
    EXPECT_FALSE(Audio::PlayAction(name)) << name;
}

TEST_F(AudioTest, AnActionLeavesAloneASourceThatWasHandedOutAgain) {
  AudioAction* click = Audio::PlayAction(Audio::Action::OnButtonClick);
  RunFor(0.5);
  Audio::PlayAction(Audio::Action::InterfaceMusic);
  EXPECT_FALSE(click->isPlaying());
  // The action's click ended long ago and its source may now carry the music, so a late Stop must
  // not touch it.
  click->Stop();
  EXPECT_THAT(Audible(), ElementsAre("HubMusic"));
}

TEST_F(AudioTest, ClipsInTurnWaitForEachOtherAndForThePause) {
  Make(AudioAction::PlayType::InTurn, {"EngineLoop", "GarageIdle"}).InvokeAction(true);
  RunFor(1);
  Audio::Pause();
  RunFor(5);
  Audio::Resume();
  // One second of EngineLoop is left after the pause, so the checks fall in the middle of clips,
  // at 1, 3 and 5 s of unpaused time. A sequence that counted the paused 5 s would be out of step.
  for (const char* clip : {"EngineLoop", "GarageIdle", "EngineLoop"}) {
    EXPECT_THAT(Audible(), ElementsAre(clip));
    RunFor(2);
  }
  action_.Stop();
  RunFor(0.1);
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(AudioTest, ALoopingSequenceThatStartsNothingWaitsForSoundToReturn) {
  Audio::SetSoundEnabled(false);
  Make(AudioAction::PlayType::InTurn, {"EngineLoop", "GarageIdle"}).InvokeAction(true);
  // No clip starts, so there is no length to wait for. The sequence has to keep trying from frame
  // to frame, and it begins with its first clip.
  RunFrames(3);
  Audio::SetSoundEnabled(true);
  RunFrames(1);
  EXPECT_THAT(Audible(), ElementsAre("EngineLoop"));
}

TEST_F(AudioTest, WhoDecidesOnLoopingDependsOnPlayTypeAndPlace) {
  using enum AudioAction::PlayType;
  // Play type, whether it is positioned, and whether it still plays after 0.5 s. All cases ask for
  // a loop, but Random grants it only without a position and AllInOnce refuses it.
  const std::tuple<AudioAction::PlayType, bool, bool> cases[] = {{InTurn, false, true},
                                                                 {InTurn, true, true},
                                                                 {Random, false, true},
                                                                 {Random, true, false},
                                                                 {AllInOnce, false, false}};
  for (const auto& [type, positioned, loops] : cases) {
    action_ = {};
    Make(type, {"Click"});
    positioned ? action_.InvokeAction({}, 1, 2, true) : action_.InvokeAction(true);
    RunFor(0.5);
    EXPECT_EQ(action_.isPlaying(), loops) << EnumName(type) << positioned;
    action_.Stop();
  }
}

TEST_F(AudioTest, OnceTheServiceIsGoneEverythingDoesNothing) {
  // Brings the service into being, so that there is one to destroy. Toggling the prop afterwards
  // runs its components' disabling and enabling without it, and instance() must stay empty instead
  // of making another.
  AudioManager::instance();
  const Ref<Node> prop = Build(R"({"SoundSource": {}, "AudioSourceObject": {}, "SoundRocketComponent": {}})");
  AudioManager::instance()->node->DestroyNow();
  prop->SetActive(false);
  prop->SetActive(true);
  EXPECT_FALSE(AudioManager::instance());
  EXPECT_EQ(Audio::soundVolume(), 0);
}

// Scenery plays its loops through sources of its own, past the table.
TEST_F(AudioTest, EveryClipOfTheTableIsAudibleAndUnclippedAndItsLoopsCloseWithoutAClick) {
  const std::set<std::string> loops = {"SoundPreloader",   "OnFire",           "OnNoiseSaloon", "OnMarkerMap",
                                       "SoundMotorGarage", "SoundTimeUpgrade", "OnNowHp",       "OnNowFuel",
                                       "OnTimer",          "OnLoopMotor"};
  const auto expectSound = [](const SoundClip& clip, bool repeats) {
    const std::vector<int16_t> samples = clip.ReadSamples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(highest - lowest, 8000);
    // The unary plus makes `highest` an int like `-lowest`, as std::max needs both of one type.
    EXPECT_LT(std::max(-lowest, +highest), 31000);
    const auto channels = static_cast<size_t>(clip.ChannelCount());
    const int next = repeats ? samples.front() : 0;
    // Compares the first channel of the last frame with what follows it: the clip's own first
    // sample if it repeats, or else silence.
    EXPECT_LT(std::abs(samples[samples.size() - channels] - next), 1500);
  };
  // Without the count, an empty table would pass the loop below unexamined.
  ASSERT_EQ(AudioActionManager::Instance().actions.size(), 97u);
  for (const AudioAction& action : AudioActionManager::Instance().actions) {
    for (const AudioActionClip& entry : action.clips) {
      SCOPED_TRACE(action.name);
      if (action.isBackground) EXPECT_GE(entry.clip->Length(), 30);
      expectSound(*entry.clip, action.isBackground || loops.contains(action.name));
    }
  }
  for (const char* scenery : {"Furnace", "ShipCreak", "LampHum"}) {
    SCOPED_TRACE(scenery);
    expectSound(*Clip(scenery), true);
  }
}

}  // namespace
}  // namespace karvoss
