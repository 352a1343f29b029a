/*
 * Rebuilds the mission list and the map points each time the map is enabled, and turns taps on
 * them into a briefing, a shorter list or a move to the saloon. OnEnable draws list entries from
 * the pool stackOjbect into ListPrototype, and OnDisable puts them back and resets the points. The
 * name of a task row ties its list entry to its map point. A wanted blueprint arrives in findBl
 * and lives on in isFindBl until a tap on a point or a reset uses it up. After a change to which
 * entries are shown, SetHeaders has to run again.
 */
#include "hub/unwired/mission_load_multi_tasks.h"

#include <ranges>

#include "audio/music_manager.h"
#include "core/app/man_input_back_manager.h"
#include "core/app/preloader_gui.h"
#include "core/config/config_loader.h"
#include "core/config/presentation_tables.h"
#include "core/save/progress_game.h"
#include "core/text/man_localization_manager.h"
#include "hub/logic_cross_menu.h"
#include "hub/map/gui_briefing_window.h"
#include "hub/map/gui_map_items.h"
#include "hub/map/map_locations.h"
#include "hub/map/marker_in_mission.h"
#include "hub/saloon/saloon_man.h"
#include "hub/unwired/multi_task_widgets.h"
#include "hub/visible_cross_menu.h"
#include "hub/widgets/gui_difficulty_indicator.h"
#include "mission_ui/common/widgets.h"
#include "platform/animation/animator.h"
#include "platform/scene/over_time.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace karvoss {
namespace {

using State = MANGameManager::eStates;
using Panel = GUIUpperPanel::eTypePanel;

// Compared strictly: with 4 wins the list is still hidden and the map button does nothing, with 5
// both work.
constexpr int kWinsBeforeReplays = 4;
constexpr int kWinsOfTheTutorial = 2;
constexpr float kScrollTime = 0.5f;

ProgressCokies::Levels& Records() { return ProgressCokies::levels(); }
const std::vector<SCRTasksRelations::TaskItem>& Rows() { return ConfigLoader::TaskRelations()->tasks; }

// The result points into the task table, so the argument has to be a row of that table and not a
// copy.
Mission MissionOf(const SCRTasksRelations::TaskItem& row) { return {&row, Records().GetLevelByID(row.id)}; }

std::optional<Mission> MissionById(int id) {
  const auto row = std::ranges::find(Rows(), id, &SCRTasksRelations::TaskItem::id);
  return row == Rows().end() ? std::nullopt : std::optional(MissionOf(*row));
}

// A mission with activatedLevel set is either in play or still at its giver, and isOpen decides
// which; one without activatedLevel is neither.
bool IsInPlay(const Mission& mission) { return mission.save->isOpen && mission.save->activatedLevel; }
bool IsAtGiver(const Mission& mission) { return mission.save->activatedLevel && !mission.save->isOpen; }
// Those that the map does not centre on by themselves.
bool IsSideJob(const Mission& mission) {
  return mission.task->task == TaskType::RescueFriend || mission.task->task == TaskType::TheftAuto;
}
bool AllowsReplays() { return Records().CountWonLevels() > kWinsBeforeReplays; }

bool IsFirstBossWon() {
  const auto boss = std::ranges::find(Rows(), 1, &SCRTasksRelations::TaskItem::bossOrder);
  return boss != Rows().end() && MissionOf(*boss).save->won;
}

// The highest location of a mission that is unlocked or taken, from 1.
int ReachedLocation() {
  int location = 1;
  for (const auto& row : Rows()) {
    const Mission mission = MissionOf(row);
    if (mission.save->activatedLevel || mission.save->isOpen) location = std::max(location, row.idLocation);
  }
  return location;
}

// Keeps the order of the task table, which SortToActiveMission relies on when it looks for the
// last one.
std::vector<Mission> Missions(bool (*rule)(const Mission&)) {
  std::vector<Mission> found;
  for (const auto& row : Rows()) {
    if (const Mission mission = MissionOf(row); rule(mission)) found.push_back(mission);
  }
  return found;
}

template <typename Range, typename Value>
bool Has(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

// Entries are pooled and points are shared by missions, so without the clear one tap would also
// run the handlers of earlier missions.
void ReplaceClick(Ref<UiButton> button, Callback<> action) {
  button->onClick.Clear();
  button->onClick += std::move(action);
}

Asset<Texture> Avatar(const Mission& mission) {
  return ConfigLoader::AvatarsMap()->FindTexture(mission.task->taskGiver);
}

}  // namespace

KV_REGISTER(MissionLoadMultiTasks);

void MissionLoadMultiTasks::OnStart() {
  MapButton->onClick += {this, &MissionLoadMultiTasks::ClickMapClearMission};
}

void MissionLoadMultiTasks::OnEnable() {
  // On the first enable the entries preset in ListPrototype become the pool. Later OnDisable has
  // already moved them there, and nothing is copied.
  if (stackOjbect.empty()) std::ranges::copy(ListPrototype, std::back_inserter(stackOjbect));
  ListPrototype.clear();
  MusicManager::StopGui();
  MusicManager::MapBackMusic();
  if (!Saloon) Saloon = LogicCrossMenu::Instance()->ViewObjectCrossmenu->BarElement;
  if (!_saloon) _saloon = Saloon->Get<SaloonMan>();
  if (!rectSroll) rectSroll = node->Child(1)->Get<UiScrollView>();
  if (!Records().HasOpenedLevel()) return OpenSaloon();

  cnfMarker = &*ConfigLoader::MarkerMission();
  if (PointMap->ListNameScene.empty()) return Log::Warning("Point map list multitasks == 0");
  InitializationMission();
  if (!spawns.empty()) {
    MusicManager::OnOpenMap();
    if (!findBl.empty()) {
      // The copy outlives FiltrToBluePrint, which clears findBl; ActiveFirstPrototype and the next
      // tap on a point still need the value.
      isFindBl = findBl;
      FiltrToBluePrint();
    } else {
      SortToActiveMission();
    }
    DeactivePoint();
    SetStars();
  }
  // The click handlers were bound before this sort, so the index they captured is not a place in
  // the sorted list. ClickHandlerMissionLoad ignores it and works by id.
  std::ranges::stable_sort(ListPrototype, {}, &PrototypeScript::indexMission);
  for (const Ref<PrototypeScript>& entry : ListPrototype) entry->node->MoveToLastSibling();
  // Has to follow the sort, because it picks the first shown entry.
  if (!isFindBl.empty()) ActiveFirstPrototype();

  const int won = Records().CountWonLevels();
  // _activatedLevel is set only when SortToActiveMission finds an open briefing, so the tutorial
  // needs that and at most 2 wins. While it lasts, taps on missions and on the map button are
  // ignored.
  _isTutorial = _activatedLevel && won <= kWinsOfTheTutorial;
  if (won <= kWinsBeforeReplays) {
    for (const Ref<PrototypeScript>& entry : ListPrototype) entry->node->SetActive(false);
  }
  Start(StartShowAnim(RevealReachedFogs(fogs, indexLocal)));
  SetBossProgress();
  SetHeaders();
}

void MissionLoadMultiTasks::OnDisable() {
  for (const Ref<PrototypeScript>& entry : std::exchange(ListPrototype, {})) {
    entry->node->SetActive(false);
    entry->isActive = false;
    stackOjbect.push_back(entry);
  }
  if (StartPosition) node->Child(1)->SetPosition(*std::exchange(StartPosition, std::nullopt));
  isFindBl.clear();
  // A back key pressed elsewhere must not clear a hidden map.
  RemoveBackAction();
  for (const Ref<SpamPosition>& point : PointMap->ListNameScene) {
    point->MorduChuvaki.clear();
    // InitializationClick only adds to this count. Left at 1, it would reach 2 on the next enable,
    // and a tap on a point with one mission would no longer open its briefing.
    point->CountActiveMission = 0;
    point->isActive = false;
  }
  spawns.clear();
  _activatedLevel = false;
}

void MissionLoadMultiTasks::InitializationMission() {
  indexLocal = ReachedLocation();
  for (const auto& row : Rows()) {
    if (row.idLocation <= indexLocal) SetToSpawnPositionTask(MissionOf(row));
  }
}

void MissionLoadMultiTasks::SetToSpawnPositionTask(const Mission& mission) {
  // Past the last box step a mission gets neither an entry nor a click on its point.
  if (mission.save->rewardBluePrint > ProgressCokies::Levels::kLastBoxStep) return;
  // One theft at a time: while one is taken, the others wait unseen.
  const auto isTheft = [](const Mission& other) { return other.task->task == TaskType::TheftAuto; };
  if (isTheft(mission) && IsAtGiver(mission) && std::ranges::any_of(Missions(IsInPlay), isTheft)) return;
  mission.task->task == TaskType::DeatchMatch ? InitDeathMatch(mission) : InitPrototypeMission(mission);
}

// Only an open mission gets a list entry. One that is locked or still at its giver goes straight
// to InitializationClick and appears just as a point.
void MissionLoadMultiTasks::InitPrototypeMission(const Mission& mission) {
  if (mission.save->isOpen) {
    const SCRTasksRelations::TaskItem& row = *mission.task;
    // Survival has its own look, so it keeps its own entries.
    const auto kept = std::ranges::find_if(stackOjbect | std::views::reverse, [](const auto& entry) {
      return !entry.template As<GUIDeathmatchMission>();
    });
    Ref<PrototypeScript> entry;
    if (kept != stackOjbect.rend()) {
      entry = *kept;
      // base() of a reverse iterator lies one past its element, so it is advanced once first: for
      // the last of 5 entries, kept.base() is the end and next(kept).base() is position 4, the
      // entry itself.
      stackOjbect.erase(std::next(kept).base());
      // ShowRewards touches only as many icons as the row has rewards. If the entry last showed
      // the fourth of 4 and the new row has 3, that icon would stay visible.
      for (const Ref<Node>& icon : entry->Rewars->Children()) icon->SetActive(false);
    } else {
      entry = Instantiate(Prototype, MissionArea);
      entry->node->SetLocalScale(Vec3{1});
    }
    List(entry, row);
    entry->NameMission->text =
        fmt::format("{}. {}", row.indexMapNumber, MANLocalizationManager::GetWord(row.realNameMission));
    entry->indexMission = row.indexMission;
    entry->location = row.idLocation;
    for (int i = 0; i < std::ssize(entry->Stars); ++i)
      entry->Stars[i]->SetActive(i < mission.save->rewardBluePrint);
    ShowRewards(*entry, mission);
    entry->Deactivate();
  }
  InitializationClick(mission, mission.save->activatedLevel || mission.save->isOpen);
}

// Of the rewards, only the one at the index rewardBluePrint is visible, with its text and its
// closed chest. With 3 rewards and a step of 1, the second is shown and the others are hidden;
// once the step passes the last reward, none is.
void MissionLoadMultiTasks::ShowRewards(PrototypeScript& entry, const Mission& mission) const {
  const int step = mission.save->rewardBluePrint;
  const std::vector<KVRewards::Reward>& rewards = mission.task->rewards;
  entry.typeReward.resize(std::max(entry.typeReward.size(), rewards.size()));
  for (int i = 0; i < std::ssize(rewards); ++i) {
    // Missing icons are created, but texts and chests are not: at() throws when a row has more
    // rewards than the entry has of either.
    if (i >= entry.Rewars->ChildCount()) Instantiate(ProtImageReward, entry.Rewars);
    const Ref<Node> icon = entry.Rewars->Child(i);
    entry.typeReward[i] = rewards[i].TypeReward;
    if (const auto kind = ConfigLoader::TypeReward()->FindReward(rewards[i].TypeReward)) {
      icon->Get<UiImage>()->picture = kind->Image;
    } else {
      Log::Warning("ret null {}", rewards[i].TypeReward);
    }
    entry._rewardText.at(i)->text = fmt::format("+ {}", rewards[i].Suma);
    SetShown({icon, entry._rewardText.at(i), entry.chestClose.at(i)}, i == step);
    icon->SetLocalScale(Vec3{1});
  }
  entry.SetDifficulty(mission.save->countWon);
  SetShown({entry.RandomBox, entry.RandomRewardImg}, step == GUIMapMissionItemBase::INDEXRANDOMBOX);
  SetShown(entry.BoxImage, step > GUIMapMissionItemBase::INDEXRANDOMBOX);
  if (entry.AvatarsGanters) entry.AvatarsGanters->Get<UiImage>()->picture = Avatar(mission);
}

// Unlike other missions, this one is listed even while it is locked or at its giver.
void MissionLoadMultiTasks::InitDeathMatch(const Mission& mission) {
  const SCRTasksRelations::TaskItem& row = *mission.task;
  const auto kept = std::ranges::find_if(stackOjbect | std::views::reverse, [](const auto& entry) {
    return static_cast<bool>(entry.template As<GUIDeathmatchMission>());
  });
  Ref<GUIDeathmatchMission> entry;
  if (kept != stackOjbect.rend()) {
    entry = kept->As<GUIDeathmatchMission>();
    stackOjbect.erase(std::next(kept).base());
  } else {
    entry = Instantiate(DeathmatchMissionPrototype, MissionArea);
    entry->node->SetLocalScale(Vec3{1});
  }
  List(entry, row);
  // Sorts this entry ahead of those whose indexMission is 0 or more.
  entry->indexMission = -1;
  entry->SetBestTime(ProgressCokies::progressGame().bestTime);
  entry->NameMission->text = MANLocalizationManager::GetWord(row.realNameMission);
  entry->Deactivate();
  InitializationClick(mission, mission.save->activatedLevel || mission.save->isOpen);
}

// Shows the entry as the next of the list, named after its row; a tap on it loads that mission.
void MissionLoadMultiTasks::List(const Ref<PrototypeScript>& entry, const SCRTasksRelations::TaskItem& row) {
  entry->node->SetActive(true);
  entry->isActive = true;
  ListPrototype.push_back(entry);
  entry->node->name = fmt::format("Entry{}", row.id);
  entry->NameConfigMission = row.name;
  const int index = static_cast<int>(ListPrototype.size()) - 1;
  ReplaceClick(entry->ButtonMission,
               {this, [this, id = row.id, index] { ClickHandlerMissionLoad(id, index, true); }});
}

// Several missions may share a point. Each opened one raises CountActiveMission and takes over the
// number, the avatar and the click, so the last one in table order is what the point stands for.
void MissionLoadMultiTasks::InitializationClick(const Mission& mission, bool opened) {
  const Ref<SpamPosition> point = PointOf(mission);
  if (!point) return;
  const SCRTasksRelations::TaskItem& row = *mission.task;
  point->node->SetActive(true);
  if (!Has(spawns, point)) spawns.push_back(point);
  // A locked mission leaves alone a point that an open one has taken, its "new" mark included.
  if (!opened && point->isActive) return;
  SetShown(point->NewMission, opened);
  if (!opened) {
    point->NamePoint->text.clear();
    // The point of a locked daily task loses its button, while that of another locked mission
    // keeps the button but does not react to taps. The cast to void gives both branches the same
    // type.
    row.dailyTask ? point->button->node->SetActive(false) : void(point->button->interactable = false);
    SetImage(*point, mission);
    point->AnimatorEffect->SetEnabled(false);
    return;
  }
  SetImage(*point, mission);
  SetShown(point->NewMission, mission.save->activatedLevel || row.dailyTask);
  point->AnimatorEffect->SetEnabled(false);
  // Holds indexMission and not the id, in spite of its name; ClickMapClearMission searches by the
  // same field.
  point->LastIdMission = row.indexMission;
  point->NamePoint->text = row.indexMapNumber;
  ++point->CountActiveMission;
  const int index = static_cast<int>(ListPrototype.size()) - 1;
  ReplaceClick(point->button,
               {this, [this, id = row.id, index] { ClickHandlerMissionLoad(id, index, false); }});
  point->isActive = true;
  point->button->node->SetActive(true);
  point->button->interactable = true;
  if (point->imageGiverOne) {
    point->imageGiverOne->node->SetActive(true);
    point->imageGiverOne->picture = Avatar(mission);
  }
  if (!Has(point->MorduChuvaki, Avatar(mission))) point->MorduChuvaki.push_back(Avatar(mission));
}

// Only the point's first mission, or an open one, decides its marker.
void MissionLoadMultiTasks::SetImage(SpamPosition& point, const Mission& mission) const {
  const SCRTasksRelations::TaskItem& row = *mission.task;
  const bool isFirst = !point.ListMission.empty() && point.ListMission.front() == row.name;
  if (!isFirst && !mission.save->isOpen) return;
  if (!point.missionPoint) return Log::Warning("catch = {}", point.node->name);
  point.missionPoint->picture =
      row.dailyTask ? cnfMarker->imageHotSpot : cnfMarker->FindMarker(row.task, row.endLocation);
}

void MissionLoadMultiTasks::DeactivePoint() {
  indexLocal = ReachedLocation();
  for (const auto& row : Rows()) {
    if (row.idLocation <= indexLocal) continue;
    if (const Ref<SpamPosition> point = PointMap->FindSpam(row.name)) point->node->SetActive(false);
  }
}

void MissionLoadMultiTasks::SetStars() {
  for (const auto& row : Rows()) {
    if (const Ref<SpamPosition> point = PointMap->FindSpam(row.name))
      point->SetWon(MissionOf(row).save->countWon);
  }
}

// With a briefing open, the list shrinks to that mission. Otherwise the map centres on the last
// main mission in play, failing that on the last one at its giver, and failing both on the ally's
// mission.
void MissionLoadMultiTasks::SortToActiveMission() {
  const Ref<LogicCrossMenu> hub = LogicCrossMenu::Instance();
  if (hub->IsActiveBriefing()) {
    _activatedLevel = true;
    totalProgressController->SetActive(false);
    for (const Ref<PrototypeScript>& entry : Shown()) entry->node->SetActive(false);
    const int id = hub->ViewObjectCrossmenu->briefWindow->ActiveIdTask();
    const Ref<PrototypeScript> entry = EntryOf(id);
    if (!entry) return Log::Warning("wtf not find prototype");
    entry->node->SetActive(true);
    entry->Activate();
    const Ref<SpamPosition> point = PointOf(*MissionById(id));
    TransformMapToPoint(point);
    SetAnimation(point, true);
    SetImage(*point, *MissionById(id));
    return MusicManager::SetPlayMarkerInMap();
  }
  const auto lastMainOf = [](const std::vector<Mission>& missions) -> std::optional<Mission> {
    // Searches from the end of the table order: if the missions are two main ones followed by a
    // theft, the second main one is chosen.
    const auto found = std::ranges::find_if(missions | std::views::reverse, std::not_fn(IsSideJob));
    return found == missions.rend() ? std::nullopt : std::optional(*found);
  };
  const std::vector<Mission> inPlay = Missions(IsInPlay);
  const std::optional<Mission> atGiver = lastMainOf(Missions(IsAtGiver));
  std::optional<Mission> centre = lastMainOf(inPlay);
  if (!centre) centre = atGiver;
  if (centre) {
    TransformMapToPoint(PointOf(*centre));
    if (inPlay.size() >= 2) ActiveSelected();
  } else {
    TransformMapToPoint(nullptr);
    ActiveSelected();
  }
  ActiveAnimator();
}

// Marks the missions that are taken and in play.
void MissionLoadMultiTasks::ActiveSelected() {
  for (const Ref<PrototypeScript>& entry : ListPrototype) {
    const auto row = std::ranges::find(Rows(), entry->NameConfigMission, &SCRTasksRelations::TaskItem::name);
    if (row != Rows().end() && IsInPlay(MissionOf(*row))) {
      entry->node->SetActive(true);
      entry->Activate();
    }
  }
}

void MissionLoadMultiTasks::ActiveAnimator() {
  for (const auto& row : Rows()) {
    const Mission mission = MissionOf(row);
    if (!mission.save->activatedLevel && !row.dailyTask) continue;
    const Ref<SpamPosition> point = PointMap->FindSpam(row.name);
    if (!point) {
      Log::Warning("adadad");
      continue;
    }
    SetAnimation(point, true);
    SetImage(*point, mission);
  }
}

// isProt tells a tap on a list entry from a tap on a map point. An entry opens its own briefing; a
// point does so only when it comes down to one mission, and otherwise the list shows that point's
// missions.
void MissionLoadMultiTasks::ClickHandlerMissionLoad(int idMission, int /*indexProt*/, bool isProt) {
  if (_isTutorial) return;
  RegisterBackAction();
  const std::optional<Mission> mission = MissionById(idMission);
  if (!mission) return;
  // The mission has not been taken yet, so the player is sent to its giver. The saloon is told
  // which mission it is before the move starts.
  if (IsAtGiver(*mission)) {
    _saloon->RequestGiverOf(idMission);
    SetBriefing(false);
    totalProgressController->SetActive(true);
    LogicCrossMenu::Enters.push(Panel::Saloon);
    return OpenSaloon();
  }
  if (mission->save->won && !IsFirstBossWon()) return;
  SetBriefing(false);
  totalProgressController->SetActive(true);
  for (const Ref<PrototypeScript>& entry : ListPrototype) {
    if (entry->ActiveMission && entry->ActiveMission->IsActive()) entry->Deactivate();
  }
  MusicManager::SetButtonMusic();
  // Has to come before the blueprint filter: for a tap on a point it shows and deactivates all
  // entries of that point, which would undo the filter's choice.
  AllMission(idMission, isProt);

  const Ref<SpamPosition> point = PointOf(*mission);
  Ref<PrototypeScript> match;
  const bool filtered = !isProt && point && FilterPointByBlueprint(*point, match);
  std::optional<int> briefing;
  // Three cases open a briefing: a tap on an entry, a point with a single mission and no blueprint
  // match, and a filter that leaves exactly one match.
  if (isProt || (!filtered && point && point->CountActiveMission == 1)) {
    briefing = idMission;
  } else if (match) {
    const auto row = std::ranges::find(Rows(), match->NameConfigMission, &SCRTasksRelations::TaskItem::name);
    if (row != Rows().end()) briefing = row->id;
  }
  if (briefing) {
    SetBriefing(true, *briefing);
    totalProgressController->SetActive(false);
  }
  SetHeaders();
}

// Of the point's missions, shows those that give the wanted blueprint, when any does. `match` is the one
// when it is alone.
bool MissionLoadMultiTasks::FilterPointByBlueprint(const SpamPosition& point, Ref<PrototypeScript>& match) {
  if (isFindBl.empty()) return false;
  std::vector<Ref<PrototypeScript>> listed;
  const int count = std::min(point.CountMission, static_cast<int>(point.ListMission.size()));
  for (int i = 0; i < count; ++i) {
    const auto entry =
        std::ranges::find(ListPrototype, point.ListMission[i], &PrototypeScript::NameConfigMission);
    if (entry != ListPrototype.end()) listed.push_back(*entry);
  }
  const auto gives = [&](const Ref<PrototypeScript>& entry) { return Has(entry->typeReward, isFindBl); };
  // If 2 of 3 listed missions give the blueprint, both stay shown, match becomes null and the
  // result is true, so the caller opens no briefing. With no match the entries are left as
  // AllMission set them.
  const auto matches = std::ranges::count_if(listed, gives);
  if (matches > 0) {
    for (const Ref<PrototypeScript>& entry : listed) {
      entry->node->SetActive(gives(entry));
      if (gives(entry)) (match = entry)->Activate();
    }
  }
  // The wanted blueprint counts for one tap on a point, whether or not anything matched.
  isFindBl.clear();
  if (matches != 1) match = nullptr;
  return matches > 0;
}

// The id must belong to a task row, as ClickHandlerMissionLoad has checked. A tap on an entry
// keeps the list as it is and selects one entry; a tap on a point hides the entries that do not
// belong to it.
void MissionLoadMultiTasks::AllMission(int idMission, bool isProt) {
  for (const Ref<SpamPosition>& point : spawns) point->blockShowMordochka = false;
  const Mission mission = *MissionById(idMission);
  const Ref<SpamPosition> tapped = PointOf(mission);
  if (isProt) {
    if (const Ref<PrototypeScript> entry = EntryOf(idMission)) entry->Deactivate();
    // The map's content moves against the point: for a point at (300, -120) it goes to (-300,
    // 120), as far as the edges allow.
    if (tapped) SetToPoint(-UiRect::Of(tapped->node)->AnchoredPosition());
    for (const Ref<SpamPosition>& point : spawns) point->AnimatorEffect->SetEnabled(false);
    for (const Ref<PrototypeScript>& entry : ListPrototype) {
      entry->NameConfigMission == mission.task->name ? entry->ClickActive() : entry->Deactivate();
    }
    for (const Ref<SpamPosition>& point : spawns) SetAnimation(point, false);
    if (tapped) {
      SetImage(*tapped, mission);
      tapped->blockShowMordochka = true;
      SetAnimation(tapped, true);
      for (const Ref<UiImage>& face : {tapped->imageGiver, tapped->imageGiverOne}) {
        if (!face) continue;
        face->color = kWhite;
        face->picture = Avatar(mission);
      }
      tapped->NamePoint->text = mission.task->indexMapNumber;
    }
  } else if (tapped) {
    for (const Ref<PrototypeScript>& entry : ListPrototype) entry->node->SetActive(false);
    std::vector<Ref<PrototypeScript>> listed;
    for (const Ref<PrototypeScript>& entry : ListPrototype) {
      if (!Has(tapped->ListMission, entry->NameConfigMission)) continue;
      entry->node->SetActive(true);
      entry->Deactivate();
      listed.push_back(entry);
    }
    for (const Ref<SpamPosition>& point : spawns) SetAnimation(point, false);
    SetAnimation(tapped, true);
    SetImage(*tapped, mission);
    if (listed.size() == 1) listed.front()->Activate();
  }
  MusicManager::SetPlayMarkerInMap();
  SetHeaders();
}

// Undoes a selection, from the map button or from the back key: the whole list returns, the
// markers are set again and the briefing closes. In the tutorial or with too few wins it leaves
// everything as it is, the back action included.
void MissionLoadMultiTasks::ClickMapClearMission() {
  if (_isTutorial || !AllowsReplays()) return;
  RemoveBackAction();
  isFindBl.clear();
  for (const Ref<SpamPosition>& point : spawns) point->blockShowMordochka = false;
  MusicManager::OnDeactiveMarkerMap();
  MusicManager::SetButtonMusic();
  for (const Ref<PrototypeScript>& entry : ListPrototype) {
    entry->node->SetActive(true);
    entry->Deactivate();
  }
  for (const Ref<SpamPosition>& point : spawns) {
    if (!point->isActive) continue;
    // AllMission may have put a tapped mission's number and marker on the point, so those of its
    // last opened mission are put back.
    const auto row =
        std::ranges::find(Rows(), point->LastIdMission, &SCRTasksRelations::TaskItem::indexMission);
    if (row == Rows().end()) continue;
    point->NamePoint->text = row->indexMapNumber;
    SetImage(*point, MissionOf(*row));
  }
  bool centred = false;
  for (const Ref<PrototypeScript>& entry : Shown()) {
    const auto row = std::ranges::find(Rows(), entry->NameConfigMission, &SCRTasksRelations::TaskItem::name);
    if (row == Rows().end()) continue;
    const Mission mission = MissionOf(*row);
    if (!IsInPlay(mission) && !row->dailyTask) continue;
    entry->Activate();
    const Ref<SpamPosition> point = PointOf(mission);
    if (!point) continue;
    SetAnimation(point, true);
    if (!IsSideJob(mission) && !row->dailyTask) {
      // The last such entry in list order wins; side jobs and daily tasks are activated but do not
      // move the map.
      AvgAnchor = -UiRect::Of(point->node)->AnchoredPosition();
      centred = true;
    }
  }
  if (centred) SetToPoint(AvgAnchor);
  SetBriefing(false);
  totalProgressController->SetActive(true);
  SetHeaders();
}

// Shows only the missions that can still give findBl. Each match recentres the map, so it ends on
// the last one that has a point.
void MissionLoadMultiTasks::FiltrToBluePrint() {
  RegisterBackAction();
  for (const Ref<PrototypeScript>& entry : ListPrototype) entry->node->SetActive(false);
  std::vector<Ref<PrototypeScript>> matches;
  for (const Ref<PrototypeScript>& entry : ListPrototype) {
    const auto row = std::ranges::find(Rows(), entry->NameConfigMission, &SCRTasksRelations::TaskItem::name);
    if (row == Rows().end()) continue;
    // Rewards already collected are dropped: with a rewardBluePrint of 1 and three rewards, only
    // the second and third are searched.
    const auto still = row->rewards | std::views::drop(MissionOf(*row).save->rewardBluePrint);
    if (std::ranges::find(still, findBl, &KVRewards::Reward::TypeReward) == still.end()) continue;
    entry->node->SetActive(true);
    entry->Activate();
    matches.push_back(entry);
    if (const Ref<SpamPosition> point = PointOf(MissionOf(*row))) {
      TransformMapToPoint(point);
      SetAnimation(point, true);
    }
  }
  if (!matches.empty()) MusicManager::SetPlayMarkerInMap();
  if (matches.size() == 1) {
    const auto row =
        std::ranges::find(Rows(), matches.front()->NameConfigMission, &SCRTasksRelations::TaskItem::name);
    SetBriefing(true, row->id);
    totalProgressController->SetActive(false);
  }
  findBl.clear();
  SetHeaders();
}

// Opens the briefing of the first entry that FiltrToBluePrint left visible. If no listed mission
// gives the blueprint, nothing is visible and nothing happens.
void MissionLoadMultiTasks::ActiveFirstPrototype() {
  const std::vector<Ref<PrototypeScript>> shown = Shown();
  if (shown.empty()) return;
  for (const Ref<PrototypeScript>& entry : shown) entry->Deactivate();
  const auto row =
      std::ranges::find(Rows(), shown.front()->NameConfigMission, &SCRTasksRelations::TaskItem::name);
  if (row == Rows().end()) return;
  TransformMapToPoint(PointOf(MissionOf(*row)));
  SetBriefing(true, row->id);
  totalProgressController->SetActive(false);
  shown.front()->ClickActive();
}

void MissionLoadMultiTasks::OpenSaloon() {
  MANGameManager::Transition({this, &MissionLoadMultiTasks::HandOverToSaloon});
}

void MissionLoadMultiTasks::HandOverToSaloon() {
  MusicManager::StopAllMusic();
  Saloon->SetActive(true);
  MANGameManager::StateChange(State::Saloon, true);
  GUIUpperPanel::Instance()->ChangeTypePanel(Panel::Saloon);
  LogicCrossMenu::Instance()->ViewObjectCrossmenu->SetVisibleBar(true);
  // Comes last, because it also deactivates this object, which lies under the parent.
  node->Parent()->SetActive(false);
}

// Takes the fogs by value, since the caller's temporary is gone by the time the wait ends. Waiting
// for the preloader keeps the animation from playing behind it.
Routine MissionLoadMultiTasks::StartShowAnim(std::vector<Ref<FogLocationObj>> needToHide) {
  co_await Until([] { return !PreloaderGUI::Instance()->Active(); });
  AnimationStart->Play("MapSideBarSpawn");
  for (const Ref<FogLocationObj>& fog : needToHide | std::views::reverse) fog->Hide();
}

// Puts each location's header before its first shown entry.
void MissionLoadMultiTasks::SetHeaders() {
  for (const Ref<Node>& header : Headers) header->SetActive(false);
  int location = 0;
  for (const Ref<PrototypeScript>& entry : ListPrototype) {
    // Relies on locations rising through the sorted list: shown entries of locations 1, 1 and 3
    // bring up headers 0 and 2, while an entry of a lower location than the one before gets none.
    // Hidden entries are moved to the end as well, so that all nodes keep the list's order.
    if (entry->node->IsActive() && entry->location > location) {
      location = entry->location;
      Headers.at(location - 1)->SetActive(true);
      Headers.at(location - 1)->MoveToLastSibling();
    }
    entry->node->MoveToLastSibling();
  }
}

void MissionLoadMultiTasks::SetBossProgress() {
  bossProgress->ActiveLocation(indexLocal);
  bossProgress->SetProgress(Records().GetProgressLocation(indexLocal));
}

Ref<SpamPosition> MissionLoadMultiTasks::PointOf(const Mission& mission) const {
  const Ref<SpamPosition> point = PointMap->FindSpam(mission.task->name);
  if (!point) Log::Error("{}", mission.task->name);
  return point;
}

// Null for an unknown id, and also for a mission that has no list entry.
Ref<PrototypeScript> MissionLoadMultiTasks::EntryOf(int idMission) const {
  const std::optional<Mission> mission = MissionById(idMission);
  if (!mission) return nullptr;
  const auto found =
      std::ranges::find(ListPrototype, mission->task->name, &PrototypeScript::NameConfigMission);
  return found == ListPrototype.end() ? nullptr : *found;
}

// Returns a copy, so callers can hide or show entries while they go through it.
std::vector<Ref<PrototypeScript>> MissionLoadMultiTasks::Shown() const {
  std::vector<Ref<PrototypeScript>> shown;
  std::ranges::copy_if(ListPrototype, std::back_inserter(shown),
                       [](const auto& entry) { return entry->node->IsActive(); });
  return shown;
}

// Without a point: the ally's mission, and the whole list.
void MissionLoadMultiTasks::TransformMapToPoint(Ref<SpamPosition> point) {
  if (!point) {
    for (const Ref<PrototypeScript>& entry : ListPrototype) entry->node->SetActive(true);
    const auto ally = MissionById(ProgressCokies::progressGame().IndexAlly);
    if (!ally || !(point = PointMap->FindSpam(ally->task->name))) return;
  }
  scrolling_.Stop();
  rectSroll->SetHorizontalPosition(0);
  rectSroll->SetVerticalPosition(0);
  ScrollTo(-UiRect::Of(point->node)->AnchoredPosition());
  // Read back from the content, since ScrollTo may have stopped short of the point at an edge.
  AvgAnchor = rectSroll->content->AnchoredPosition();
}

void MissionLoadMultiTasks::SetToPoint(Vec2 target) {
  // A scroll still under way would go on pulling the map to its old target.
  scrolling_.Stop();
  const Vec2 from = rectSroll->content->AnchoredPosition();
  // The sine makes the move start fast and settle gently: at t = 1/3 it is sin(30°) = 0.5, so half
  // the way is done in a third of the time.
  scrolling_ = Start(OverTime(
      kScrollTime, [this, from, target](float t) { ScrollTo(Lerp(from, target, std::sin(t * kPi / 2))); }));
}

void MissionLoadMultiTasks::ScrollTo(Vec2 position) {
  rectSroll->content->SetAnchoredPosition(position);
  // Writing the clamped values back keeps the map inside its edges: a normalized x of 1.2 becomes
  // 1. Zero velocity stops the scroll view from gliding on.
  const Vec2 scrolled = rectSroll->NormalizedPosition();
  rectSroll->SetHorizontalPosition(Clamp01(scrolled.x));
  rectSroll->SetVerticalPosition(Clamp01(scrolled.y));
  rectSroll->velocity = {};
}

// A stopped effect goes back to its resting look.
void MissionLoadMultiTasks::SetAnimation(Ref<SpamPosition> point, bool enable) {
  if (!point || !point->AnimatorEffect) return;
  if (!enable && point->node->IsActive()) point->AnimatorEffect->Rebind();
  point->AnimatorEffect->SetEnabled(enable);
}

void MissionLoadMultiTasks::SetBriefing(bool show, int idMission) {
  if (show) return LogicCrossMenu::Instance()->SetBriefing(idMission, {});
  LogicCrossMenu::Instance()->SetBriefing(false, 0, MANLevelBuilder::ETypeConfigLevel::normal);
}

void MissionLoadMultiTasks::RegisterBackAction() {
  // IsFiltr doubles as the mark that the action is registered, so repeated taps add it once and
  // RemoveBackAction takes it off once.
  if (std::exchange(IsFiltr, true)) return;
  MANInputBackManager::Instance()->RegisterAction({this, &MissionLoadMultiTasks::ClickMapClearMission});
}

void MissionLoadMultiTasks::RemoveBackAction() {
  if (!std::exchange(IsFiltr, false)) return;
  MANInputBackManager::Instance()->DestroyLast({this, &MissionLoadMultiTasks::ClickMapClearMission});
}

}  // namespace karvoss
