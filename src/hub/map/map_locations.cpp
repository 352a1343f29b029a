/*
 * Draws what the map shows of whole locations: the fogs, the percentage played and the way to the
 * boss. Cloud motion and fading run as one routine per cloud. RevealReachedFogs advances the saved
 * count of revealed locations and hands the caller the fogs that have still to fade.
 */
#include "hub/map/map_locations.h"

#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "platform/animation/animator.h"
#include "platform/maths/random.h"
#include "platform/scene/over_time.h"
#include "platform/text/format.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

constexpr float TIMEFADE = 1.3f;
constexpr float TIMENEXTFADE = 0.1f;
constexpr float TIMESIZING = 1.8f;
constexpr float MINSIZE = 0.9f;
constexpr float MAXSIZE = 1.05f;

Routine Breathe(Ref<Node> cloud) {
  while (true) {
    // Each swell starts from the scale the cloud has now, so one leads into the next without a
    // jump.
    const float from = cloud->LocalScale().x;
    const float to = Random::Range(MINSIZE, MAXSIZE);
    co_await OverTime(TIMESIZING, [=](float t) { cloud->SetLocalScale(Vec3{Lerp(from, to, t)}); });
  }
}

}  // namespace

KV_REGISTER(FogLocationObj, GUIMapPercentsLocation, GUIBossProgress);

void FogLocationObj::OnEnable() {
  for (const Ref<UiImage>& cloud : allFogs) Start(Breathe(cloud->node));
}

Routine FogLocationObj::FadeAll() {
  for (const Ref<UiImage>& cloud : allFogs) {
    // The fades are started, not awaited, so they overlap: with three clouds the last begins after
    // 0.2 seconds and ends after 1.5.
    Start(OverTime(TIMEFADE, [cloud](float t) { cloud->color.a = 1 - t; }));
    co_await Seconds(TIMENEXTFADE);
  }
}

void GUIMapPercentsLocation::OnEnable() {
  textField->text = FormatFixed(ProgressCokies::levelSave().GetProgressLocationFull(location) * 100) + "%";
}

void GUIBossProgress::ActiveLocation(int location) {
  node->SetActive(false);
  if (location < 1 || location > std::ssize(bossPortraits)) return;
  bossImage->picture = ConfigLoader::AvatarsMap()->ArrAvatars.at(bossPortraits[location - 1]).TextureGunter;
}

void GUIBossProgress::SetProgress(float need) {
  progress->SetFill(need);
  progress->color = Lerp(origin, bossColor, need);
  if (need == 1) bossAnimator->SetTrigger(activate ? "bossActive" : "boss");
}

void GUIBossProgress::OnDisable() { bossAnimator->Rebind(); }

std::vector<Ref<FogLocationObj>> RevealReachedFogs(const std::vector<Ref<FogLocationObj>>& fogs,
                                                   int reached) {
  int& revealed = ProgressCokies::progressGame().countShowedLocations;
  std::vector<Ref<FogLocationObj>> needToHide;
  for (int location = 1; location <= std::ssize(fogs); ++location) {
    const Ref<FogLocationObj> fog = fogs[location - 1];
    // With four fogs, 3 reached and 1 revealed, the first is hidden, the fourth is shown, and the
    // second and third are returned with their state untouched, while the saved count goes from 1
    // to 3.
    if (location > reached || location <= revealed) {
      fog->node->SetActive(location > reached);
    } else {
      needToHide.push_back(fog);
      revealed = location;
    }
  }
  return needToHide;
}

}  // namespace karvoss
