/*
 * Checks the sound rules that the game lays over the audio service: biker lines, car changes,
 * health warning, engine, settings, buttons and shots. The tests call MusicManager or build small
 * scenes, set fields or raise events by hand, and read the playing clips through Audible(). Much
 * of what they drive is static, so the order of calls within a test matters, and many expectations
 * depend on the steps before them.
 */
#include "audio/audible.h"
#include "audio/components/engine_sound.h"
#include "audio/components/sound_setting.h"
#include "audio/components/tap_sound.h"
#include "audio/music_manager.h"
#include "core/app/man_game_manager.h"
#include "core/save/progress_game.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_slider.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

using State = MANGameManager::eStates;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GameSoundsTest : public SceneTest {
 protected:
  // The health warning sounds only in State::Game, so tests begin there.
  GameSoundsTest() { MANGameManager::StateChange(State::Game); }

  // A car that stands still and does nothing by itself.
  static Ref<CONPlayerControlls> Car() {
    // The controller is disabled, so the health and throttle that a test writes into it stay as
    // written.
    return Build(R"({"CONPlayerControlls": {"enabled": false, "health": 200}})")->Get<CONPlayerControlls>();
  }
};

TEST_F(GameSoundsTest, BikersPauseBetweenLinesAndAGlobalStopDoesNotSilenceThemForGood) {
  // Counts the lines heard when all three are asked for at once. Audio::Stop first silences those
  // of the previous call, which would otherwise be counted again.
  const auto linesAfter = [](const std::function<void()>& interlude) {
    interlude();
    Audio::Stop();
    MusicManager::OnTalkKamikadze();
    MusicManager::OnBikeTalk({});
    MusicManager::OnBikeJump();
    return Audible().size();
  };
  EXPECT_EQ(linesAfter([] {}), 2u);
  // Still within the pause, which Audio::Stop does not lift. The next call comes 3.1 s after the
  // first lines and is heard, so the refused requests have not begun the pause anew.
  EXPECT_EQ(linesAfter([] { RunFor(2.9); }), 0u);
  EXPECT_EQ(linesAfter([] { RunFor(0.2); }), 2u);
  // No time passes before these two calls; only the global stop itself can have ended the pause.
  EXPECT_EQ(linesAfter(&MusicManager::StopAllMusic), 2u);
  EXPECT_EQ(linesAfter(&MusicManager::FinishStopMusic), 2u);
}

TEST_F(GameSoundsTest, EveryGlobalStopEndsThePause) {
  for (const auto stop : {&MusicManager::StopAllMusic, &MusicManager::FinishStopMusic,
                          &MusicManager::DisableAudioEfectToFinish}) {
    MusicManager::SetGameMusic();
    MusicManager::SetNowTime();
    MusicManager::Pause();
    stop();
    EXPECT_FALSE(MusicManager::isPause || MusicManager::time);
    // Must find nothing to bring back, although music was playing when Pause was called.
    MusicManager::Resume();
    EXPECT_THAT(Audible(), IsEmpty());
  }
}

TEST_F(GameSoundsTest, OnlyTheFirstFiveCarsHaveAChangeSound) {
  // -1 and 5 lie just outside the valid 0 to 4 and must add no clip to that of car 4.
  for (const int car : {-1, 5, 4}) MusicManager::SetChangeCar(car);
  EXPECT_THAT(Audible(), ElementsAre("RevTank"));
  EXPECT_EQ(MusicManager::GetChangeCar(7), 1.5f);
  EXPECT_EQ(MusicManager::GetChangeCar(4), MusicManager::GetChangeCar(2));
}

TEST_F(GameSoundsTest, TheHealthWarningSoundsOnceBelowItsBoundAndOnlyInPlay) {
  const auto car = Car();
  const auto companion = Car();
  // The companion stays healthy throughout. Its component runs beside the car's and must neither
  // warn nor silence the car's warning.
  companion->_currentHealth = 200;
  car->node->Add<CONSoundPlayerController>();
  for (const auto& each : {car, companion}) each->node->Add(ComponentRegistry::Get("SoundPlayerComponent"));
  // Each step starts from the one before. 30 is not yet below the bound. A warning that is already
  // running goes on at 0, but after the pause none starts at 0; it takes 10 to bring it back.
  const std::tuple<float, State, bool> steps[] = {
      {30, State::Game, false}, {29, State::Game, true}, {0, State::Game, true},  {29, State::Pause, false},
      {0, State::Game, false},  {10, State::Game, true}, {30, State::Game, false}};
  for (const auto& [health, state, warns] : steps) {
    car->_currentHealth = health;
    MANGameManager::StateChange(state);
    RunFrames(3);
    EXPECT_THAT(Audible(), SizeIs(warns ? 1 : 0)) << health;
  }
}

TEST_F(GameSoundsTest, TheEngineStartsFollowsTheThrottleAndBrakesOnlyFromSpeed) {
  const auto car = Car();
  const auto engine = car->node->Add<CONSoundPlayerController>();
  // The node's second source carries the engine loop; its pitch and volume are checked below.
  const auto loop = car->node->GetAll<SoundSource>().at(1);
  RunFrames(2);
  EXPECT_THAT(Audible(), IsEmpty());
  engine->SetStart();
  EXPECT_THAT(Audible(), ElementsAre("EngineStart"));

  // Throttle, the clip heard right after the change, and the loop's pitch 6 s later. The car never
  // moves, so what -1 brings depends on the step before: after -0.5 the loop just goes on, after
  // full throttle the brake sounds first.
  const std::tuple<float, const char*, float> steps[] = {{-0.5f, "EngineStart", 0.5f},
                                                         {-1, "EngineLoop", 0.6f},
                                                         {1, "EngineLoop", 1},
                                                         {-1, "EngineBrake", 0.6f}};
  for (const auto& [throttle, first, pitch] : steps) {
    car->_currentAcceleration = throttle;
    RunFrames(2);
    EXPECT_THAT(Audible(), ElementsAre(first)) << throttle;
    RunFor(6);
    EXPECT_THAT(Audible(), ElementsAre("EngineLoop"));
    EXPECT_NEAR(loop->pitch, pitch, 0.01);
  }
  // Reaches the loop at once, without a frame in between.
  Audio::SetSoundVolume(0);
  EXPECT_EQ(loop->volume, 0);
  engine->SetEnabled(false);
  EXPECT_THAT(Audible(), IsEmpty()) << "a car that was left behind would obey no volume or pause";
}

TEST_F(GameSoundsTest, MutingRemembersTheVolumeAndSlidersReachServiceAndSave) {
  const auto settings =
      Build(R"({"SoundSetting": {"soundSlider": "Sound", "musicSlider": "Music", "SoundButton": "Mute"},
    "children": [{"name": "Sound", "template": "Kit/Slider"}, {"name": "Music", "template": "Kit/Slider"},
                 {"name": "Mute", "template": "Kit/Button"}]})")
          ->Get<SoundSetting>();
  // A reference, so `volumes` reads the save as it is at each call.
  const ProgressCokies::ProgressGame& saved = ProgressCokies::progressGame();
  const auto volumes = [&] {
    return std::array{settings->soundSlider->Value(), saved.soundVolume, Audio::soundVolume()};
  };
  settings->soundSlider->SetValue(0.3f);
  RunFrames(1);
  EXPECT_THAT(volumes(), testing::Each(0.3f));
  settings->SoundButton->Click();
  EXPECT_THAT(volumes(), testing::Each(0));

  // Enabling the settings while muted must not take the 0 for the volume to remember; the next
  // click still restores 0.3.
  settings->node->SetActive(false);
  settings->node->SetActive(true);
  settings->SoundButton->Click();
  EXPECT_THAT(volumes(), testing::Each(0.3f));
  EXPECT_EQ(Audio::musicVolume(), 0.5f);
}

TEST_F(GameSoundsTest, EveryTapClicksExactlyOnce) {
  Audio::Stop();
  // The plus turns the lambda into a plain function pointer, since the elements of the list must
  // share one type.
  for (const auto own : {+[] {}, &MusicManager::SetButtonMusic, &MusicManager::SetButtonBackMusic}) {
    const auto button = Build(R"({"template": "Kit/Button"})")->Get<UiButton>();
    button->onClick += own;
    // Raised by hand, as a real tap would raise it beside the button's own click. TapSound decides
    // in its late hook, so calling that directly ends the tap without running a frame.
    UiButton::onAnyTapped();
    button->Click();
    // The tap and the late hooks belong to one frame.
    FindFirst<TapSound>()->OnLateFrame();
    EXPECT_THAT(Audible(), SizeIs(1));
    RunFor(0.5);
  }
}

// The bay button listens only from its first frame, so the other handler clicks before it; the others come
// first. Either way one sound is heard, the button's own.
TEST_F(GameSoundsTest, AButtonsOwnSoundTakesThePlaceOfItsClick) {
  const std::pair<const char*, const char*> sounds[] = {{"SoundButtonComponent", "Click"},
                                                        {"SoundButtonBackComponent", "ClickBack"},
                                                        {"SoundButtonTransitionComponent", "WindowSlide"},
                                                        {"SoundStartUpgradeComponent", "Wrench"},
                                                        {"SoundFinishUpdateComponent", "UpgradeDone"},
                                                        {"SoundBayButtonComponent", "Till"}};
  for (const auto& [component, clip] : sounds) {
    for (const auto own : {+[] {}, &MusicManager::SetButtonMusic}) {
      SCOPED_TRACE(component);
      const auto button =
          Build(fmt::format(R"({{"template": "Kit/Button", "{}": {{}}}})", component))->Get<UiButton>();
      // With SetButtonMusic a plain click is asked for as well. ElementsAre fails if it is heard
      // beside the component's clip or instead of it.
      button->onClick += own;
      RunFrames(1);
      UiButton::onAnyTapped();
      button->Click();
      FindFirst<TapSound>()->OnLateFrame();
      EXPECT_THAT(Audible(), ElementsAre(clip));
      // Lets the clip end, so that the next round hears only its own.
      RunFor(2.5);
    }
  }
}

// Weapons play their own shots and never raise the event; tests/play/audio/shot_sound.play fires one.
TEST_F(GameSoundsTest, TheShotSoundAnswersTheShotEventOfItsGun) {
  // The component is given a sound foreign to a shotgun, so hearing Minigun proves that it came
  // from the component.
  const Ref<Node> gun =
      Build(R"({"template": "Cars/Guns/Shotgun", "SoundWeaponShotComponent": {"source": "OnMinigun"}})");
  RunFrames(1);
  EXPECT_THAT(Audible(), IsEmpty());
  gun->Get<ACTWeapon>()->IsShoot(true);
  EXPECT_THAT(Audible(), ElementsAre("Minigun"));
}

}  // namespace
}  // namespace karvoss
