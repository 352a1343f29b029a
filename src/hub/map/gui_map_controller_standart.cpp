/*
 * Runs the map screen: it decides what an opening shows, answers clicks and scrolls the picture.
 * Clicks on items and points, and SelectedTask, meet in SelectedMission, which marks the mission,
 * moves the map to it and shows its briefing or leads to the saloon. Headers depend on which items
 * are active, so SetHeadersCheck follows each change to the list. Scrolling and OnLateFrame share
 * aim_, the spot that a resized view returns to.
 */
#include "hub/map/gui_map_controller_standart.h"

#include "audio/music_manager.h"
#include "core/app/preloader_gui.h"
#include "core/save/progress_game.h"
#include "hub/logic_cross_menu.h"
#include "hub/map/map_locations.h"
#include "hub/saloon/saloon_man.h"
#include "hub/visible_cross_menu.h"
#include "platform/animation/animator.h"
#include "platform/scene/over_time.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

// The comparison below is strict: four wins are not enough, and the fifth allows replays.
constexpr int kWinsBeforeReplays = 4;
constexpr float kScrollTime = 0.5f;

// Until then, only the mission in play can be picked.
bool AllowsReplays() { return ProgressCokies::levels().CountWonLevels() > kWinsBeforeReplays; }

bool CanPick(const Mission& mission) { return mission.save->activatedLevel || AllowsReplays(); }

}  // namespace

KV_REGISTER(GUIMapControllerStandart);

void GUIMapControllerStandart::Initialization(const std::string& bluePrint) {
  _totalProgress->SetActive(true);
  // The base fills the item and point lists, so the callbacks, the start point and the headers all
  // have to come after it.
  GUIMapControllerBase::Initialization(bluePrint);
  _buttonGamePlus->SetActive(Campaign::HasEarnedGamePlus());
  for (const auto& item : _initializationItems)
    item->OnClickToTask = {this, &GUIMapControllerStandart::SelectedClickToPoint};
  for (const auto& point : _initializationPoints)
    point->OnClickToPoint = {this, &GUIMapControllerStandart::ClickedPoint};

  // This view stays if nothing below moves the map: ActiveStartPoint does not scroll, and
  // FindBlueprints does so just when it has a match.
  MapToPoint(DefaultPoint(), true);
  bluePrint.empty() ? ActiveStartPoint() : FindBlueprints(bluePrint);
  Start(StartShowAnim(RevealReachedFogs(_fogs, IndexLocation())));
  _bossProgress->ActiveLocation(IndexLocation());
  _bossProgress->SetProgress(ProgressCokies::levelSave().GetProgressLocation(IndexLocation()));
  SetHeadersCheck();
}

// With one mission taken and unfinished, the player has surely come for that one.
void GUIMapControllerStandart::ActiveStartPoint() {
  Log::Info("initialization");
  std::vector<Ref<GUIMapPointBase>> inPlay = _initializationPoints;
  std::erase_if(inPlay,
                [](const auto& point) { return !point->Save().isOpen || !point->Save().activatedLevel; });
  // With none in play, or with two or more, there is no clear choice, and the full list stays
  // beside the total progress.
  if (inPlay.size() != 1) return;
  const int id = inPlay.front()->IdTask();
  ListOnly(id);
  for (const auto& item : _initializationItems) item->ChangeSelected(item->IdTask() == id);
  inPlay.front()->SelectedPoint(true);
  SetBriefing(true, id);
  _totalProgress->SetActive(false);
}

// Lists the missions whose next reward is of this kind and marks their points, then briefs the
// player on the first. The matches keep the list's order, so that is the one with the lowest
// indexMission.
void GUIMapControllerStandart::FindBlueprints(const std::string& bluePrint) {
  std::vector<Ref<GUIMapMissionItemBase>> matches = _initializationItems;
  std::erase_if(matches, [&](const auto& item) { return item->ActualReward() != bluePrint; });
  // A player can get here: the garage also counts rewards of later wins.
  if (matches.empty()) return Log::Warning("mission blueprint not find {}", bluePrint);
  const auto isMatch = [&](int id) {
    return std::ranges::any_of(matches, [id](const auto& item) { return item->IdTask() == id; });
  };
  for (const auto& item : _initializationItems) item->node->SetActive(isMatch(item->IdTask()));
  for (const auto& point : _initializationPoints) point->SelectedPoint(isMatch(point->IdTask()));
  matches.front()->SetNewMission(true);
  SetBriefing(true, matches.front()->IdTask());
  MapToPoint(GetPointById(matches.front()->IdTask()), true);
}

void GUIMapControllerStandart::SelectedTask(int idMission) {
  Log::Info("selected mission");
  const Mission mission = Campaign::MissionInPlay(idMission);
  // The opening may have listed another mission alone.
  if (CanPick(mission)) ListOnly(idMission);
  SelectedMission(mission, true);
}

// A click on a point narrows the list to its mission, while a click on an item leaves the list as
// it is.
void GUIMapControllerStandart::ClickedPoint(const Mission& mission) {
  if (CanPick(mission)) ListOnly(mission.task->id);
  SelectedClickToPoint(mission);
}

void GUIMapControllerStandart::ListOnly(int idMission) {
  for (const auto& item : _initializationItems) item->node->SetActive(item->IdTask() == idMission);
}

void GUIMapControllerStandart::SelectedMission(const Mission& mission, bool instantly) {
  if (!CanPick(mission)) return;
  const int id = mission.task->id;
  for (const auto& item : _initializationItems) {
    item->ChangeSelected(item->IdTask() == id);
    item->SetNewMission(false);
  }
  for (const auto& point : _initializationPoints) point->SelectedPoint(point->IdTask() == id);
  MapToPoint(GetPointById(id), instantly);
  // A mission that is not open yet has to be taken first, so the player goes to its giver in the
  // saloon instead of getting a briefing.
  mission.save->isOpen ? SetBriefing(true, id) : OpenSaloon(id);
  _totalProgress->SetActive(false);
  SetHeadersCheck();
}

void GUIMapControllerStandart::ClearFilterMap() {
  // Until replays are allowed the button does nothing, not even make its sound.
  if (!AllowsReplays()) return;
  Audio::PlayAction(Audio::Action::OnButtonClick);
  for (const auto& point : _initializationPoints) point->SelectedPoint();
  for (const auto& item : _initializationItems) {
    item->ChangeSelected(false);
    item->node->SetActive(true);
    item->SetNewMission(false);
  }
  SetBriefing(false, 0);
  MapToPoint(DefaultPoint(), false);
  SetHeadersCheck();
  _totalProgress->SetActive(true);
}

// Prepares the saloon but leaves the map up; HandOverToSaloon closes it when the transition calls
// back.
void GUIMapControllerStandart::OpenSaloon(int idMission) {
  MusicManager::StopAllMusic();
  _saloon->RequestGiverOf(idMission);
  SetBriefing(false, 0);
  LogicCrossMenu::Enters.push(GUIUpperPanel::eTypePanel::Saloon);
  MANGameManager::Transition({this, &GUIMapControllerStandart::HandOverToSaloon});
}

void GUIMapControllerStandart::HandOverToSaloon() {
  MusicManager::StopAllMusic();
  GUIUpperPanel::Instance()->ChangeTypePanel(GUIUpperPanel::eTypePanel::Saloon);
  LogicCrossMenu::Instance()->ViewObjectCrossmenu->SetVisibleBar(true);
  Close();
}

// Prefers the first bound point with an activated mission, then the first bound point, then the
// first of the whole map. With no points at all, at() throws.
Ref<GUIMapPointBase> GUIMapControllerStandart::DefaultPoint() const {
  for (const auto& point : _initializationPoints) {
    if (point->Save().activatedLevel) return point;
  }
  return (_initializationPoints.empty() ? _allPoint : _initializationPoints).at(0);
}

void GUIMapControllerStandart::MapToPoint(Ref<GUIMapPointBase> point, bool instantly) {
  if (!point) return;
  // A scroll still running would overwrite the new position on its next step.
  scrolling_.Stop();
  const Vec2 from = _scroll->content->AnchoredPosition();
  // Moving the content by the opposite of the point's position brings the point to the view: a
  // point at (300, -120) needs the content at (-300, 120).
  const Vec2 to = -UiRect::Of(point->node)->AnchoredPosition();
  if (instantly) return ScrollTo(to);
  // The sine slows the scroll towards its end: at t = 0.5 it gives about 0.71, so 71% of the way
  // is already done.
  scrolling_ = Start(
      OverTime(kScrollTime, [this, from, to](float t) { ScrollTo(Lerp(from, to, std::sin(t * kPi / 2))); }));
}

// A scroll chooses a new spot to keep. The correction after a resize calls Place alone, so the old
// spot survives even where the map's ends stopped the content short of it.
void GUIMapControllerStandart::ScrollTo(Vec2 position) {
  Place(position);
  aim_ = Middle();
}

void GUIMapControllerStandart::Place(Vec2 position) {
  _scroll->content->SetAnchoredPosition(position);
  const Vec2 scrolled = _scroll->NormalizedPosition();
  _scroll->SetHorizontalPosition(Clamp01(scrolled.x));
  _scroll->SetVerticalPosition(Clamp01(scrolled.y));
  // Leftover speed would carry the content on, and OnLateFrame would take it for the player's own
  // scrolling.
  _scroll->velocity = {};
}

void GUIMapControllerStandart::OnEnable() {
  // Zero stands for no earlier frame, so the first frame after enabling records the size without
  // correcting anything.
  viewSize_ = {};
  GUIMapControllerBase::OnEnable();
}

// A new shape of window moves the map's ends, and would leave the view where the old ends put it; the map
// keeps the spot that was in the middle of the view there instead, as far as the new ends allow.
void GUIMapControllerStandart::OnLateFrame() {
  const Vec2 size = UiRect::AreaOf(_scroll->content->node->Parent()).Size();
  if (size != viewSize_ && viewSize_ != Vec2{} && !scrolling_.IsRunning()) {
    // If the aim is at 500 and the middle now lies over 560, the content moves by 60, which puts
    // 500 back in the middle.
    Place(_scroll->content->AnchoredPosition() + Middle() - aim_);
  } else if (_scroll->IsDragged() || _scroll->velocity != Vec2{}) {
    aim_ = Middle();
  }
  viewSize_ = size;
}

Vec2 GUIMapControllerStandart::Middle() const {
  return UiRect::AreaOf(_scroll->content->node->Parent()).Centre() - _scroll->content->AreaInParent().min;
}

// The fogs are taken by value because the routine outlives the call that starts it.
Routine GUIMapControllerStandart::StartShowAnim(std::vector<Ref<FogLocationObj>> needToHide) {
  co_await Until([] { return !PreloaderGUI::Instance()->Active(); });
  _animationMissionPanel->Play("MapSideBarSpawn");
  for (const Ref<FogLocationObj>& fog : needToHide) fog->Hide();
}

// Puts each location's header before its first listed mission, and survival above them all.
void GUIMapControllerStandart::SetHeadersCheck() {
  for (const Ref<Node>& header : _headers) header->SetActive(false);
  int location = 0;
  for (const auto& item : _initializationItems) {
    if (item.As<GUIMapMissionItemDeathmatch>()) {
      item->node->MoveToFirstSibling();
      continue;
    }
    if (item->node->IsActive() && item->Task().idLocation > location) {
      location = item->Task().idLocation;
      _headers.at(location - 1)->SetActive(true);
      _headers.at(location - 1)->MoveToLastSibling();
    }
    // Sending everything to the end in turn rebuilds the order: A and B of location 1 and C of
    // location 2 become header 1, A, B, header 2, C. Hidden items move too, but bring up no
    // header.
    item->node->MoveToLastSibling();
  }
}

}  // namespace karvoss
