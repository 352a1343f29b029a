// A mission's task row, scene and level file must agree; nothing in the game itself would notice if they did
// not.
#include "core/checks/table_rules.h"
#include "core/config/scr_defficile_level.h"
#include "mission/level/level_reader.h"
#include "mission/modes/endless_match.h"
#include "mission/modes/stealth_mission_manager.h"
#include "mission/terrain/curve_ground_node.h"
#include "mission/triggers/activators.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

using Row = SCRTasksRelations::TaskItem;
using Norvane::Terrain::CurveGroundNode;

// In units.
constexpr float kGroundBeforeStart = 20;
constexpr float kGroundAfterFinish = 30;
constexpr float kLeastWayToStolenCar = 30;

// Calls visit for the rows of all level types, handing over a label made of the type's name and
// the row's id, which the reports use to say where a rule was broken. A type without a table is
// skipped.
template <class Visit>
void ForEachRow(Visit visit) {
  for (const LevelType type : EnumValues<LevelType>()) {
    const auto table = ConfigLoader::GetConfigs(type);
    if (!table) continue;
    for (const Row& row : table->tasks) visit(row, fmt::format("{} mission {}", EnumName(type), row.id));
  }
}

// Looks at the node itself first and then depth first through its children, stopping at the first
// match.
bool HasTag(const Node& node, std::string_view tag) {
  return node.tag == tag || std::ranges::any_of(node.ChildrenView(),
                                                [&](const Ref<Node>& child) { return HasTag(*child, tag); });
}

// Whether a car would find ground at that x.
bool HasGroundAt(const Node& scene, float x) {
  return std::ranges::any_of(
      scene.GetAllInChildren<CurveGroundNode>(), [x](const Ref<CurveGroundNode>& segment) {
        // The segment's end points are relative to its node, so x is brought into the same terms
        // first. A segment whose node stands at x 100, with p0.x 0 and p3.x 50, covers x from 100
        // to 150, both ends included.
        const float along = x - segment->node->Position().x;
        return segment->groundCollider && segment->groundStyle == CurveGroundNode::GroundStyle::BEZIERMESH &&
               segment->HasDepth() && along >= segment->p0.x && along <= segment->p3.x;
      });
}

void CheckTrack(const TableRules& rules, const LevelInfo& entry, const Node& scene) {
  rules.Require(entry.start.x > MANRaceManager::STARTDISTANCE && entry.finish.x > entry.start.x,
                "the track must run towards +x, at x above 0");
  // Two points are probed: with a start at x 50 and a finish at 400, they are 30 and 430.
  rules.Require(HasGroundAt(scene, entry.start.x - kGroundBeforeStart) &&
                    HasGroundAt(scene, entry.finish.x + kGroundAfterFinish),
                "the ground must reach from {} before the start to {} beyond the finish", kGroundBeforeStart,
                kGroundAfterFinish);
  for (const BoostersInfo& booster : entry.boosters) {
    rules.Require(bool(Templates::Load<ACTBooster>("Boosters/" + booster.goName)),
                  "there is no pick-up \"{}\"", booster.goName);
  }
  for (const DecorItem& decor : entry.decors) {
    // A scale of zero on all axes would shrink the decor to nothing.
    rules.Require(Templates::Load(decor.path) && decor.scale != Vec3(0), "\"{}\" has no template or no scale",
                  decor.path);
  }
}

// Checks that each death match zone of an entry can be played in this scene. A zone is tied to its
// gate only by idAnimator, so a renamed object in the scene shows up here. Without a level element
// in the scene, each zone is reported as having no gate.
void CheckZones(const TableRules& rules, const LevelInfo& entry, const Node& scene) {
  const Ref<XmlLevelBaseElement> objects = scene.GetInChildren<XmlLevelBaseElement>();
  for (const DeathMatchTrigger& zone : entry.deathMatch) {
    const Ref<Node> gate = objects ? objects->Find(zone.idAnimator) : nullptr;
    rules.Require(gate && gate->Get<Animator>(), "the scene has no gate {}", zone.idAnimator);
    for (const DeathZoneCars& car : zone.carItems) {
      // typeCar must lie below the number of difficulty items, and the car must be due strictly
      // before the zone's time is up: with a needTime of 30, an onTime of 29 passes and 30 does
      // not.
      rules.Require(
          car.typeCar < std::ssize(ConfigLoader::EnemyDifficulty()->Items) && car.onTime < zone.needTime,
          "a car of zone {} can never come", zone.idAnimator);
    }
  }
}

// Each rule here has the form "another task, or the condition holds", so a row is held only to the
// rules of its own objective. The companion rule is the exception, since it also forbids
// activators to other missions.
void CheckObjective(const TableRules& rules, const Row& row, const LevelInfo& entry) {
  size_t enemies = entry.enemies.size();
  // Kills can come from the entry's own enemies and from the cars of its zones. With 4 enemies and
  // zones of 3 and 5 cars the sum is 12, so a needValue of 12 passes and 13 fails. Entries are not
  // added together.
  for (const DeathMatchTrigger& zone : entry.deathMatch) enemies += zone.carItems.size();
  rules.Require(!MANTaskManager::CountsKills(row.task) || int(enemies) >= row.needValue,
                "{} kills are asked for, but only {} enemies come", row.needValue, enemies);
  rules.Require(
      row.task != TaskType::KillBoss || std::ranges::count_if(entry.enemies, &EnemyActivator::isBoss) == 1,
      "a boss mission needs one boss");
  rules.Require(entry.companionActivator.size() == (row.task == TaskType::RescueFriend ? 1 : 0),
                "a rescue needs one companion activator, and other missions none");
  // With a start at x 50 the second car must stand beyond 80; exactly 80 is too near.
  rules.Require(row.task != TaskType::TheftAuto || entry.startSecond.x > entry.start.x + kLeastWayToStolenCar,
                "the car to be stolen must stand well ahead of the start");
}

// Checks one row against its loaded scene and then against each entry of its level file. The order
// matters: the later checks read managers[0], so nothing may run before the scene is known to have
// exactly one manager.
void CheckMission(const Row& row, const std::string& place, const Node& scene) {
  const TableRules rules(place);
  const auto managers = scene.GetAllInChildren<MANBaseManager>();
  // The size is tested first, which keeps managers[0] from being read in an empty list.
  if (!rules.Require(
          managers.size() == 1 && managers[0].As<MANRaceManager>() && scene.GetInChildren<MANLevelBuilder>(),
          "its scene needs one race manager and a level builder")) {
    return;
  }
  const bool isTheft = row.task == TaskType::TheftAuto;
  // Comparing the two truth values ties task and manager both ways: a theft without a stealth
  // manager fails, and so does a stealth manager under any other task. The same goes for the
  // endless match.
  rules.Require(isTheft == bool(managers[0].As<MANStealthMissionManager>()) &&
                    (row.task == TaskType::DeatchMatch) == bool(managers[0].As<MANEndlessMatch>()),
                "the objective {} does not suit a {}", EnumName(row.task), managers[0]->ClassName());
  rules.Require(!HasTag(scene, "Start") && !HasTag(scene, "Finish"),
                "start and finish belong in the level file");
  rules.Require(!isTheft || HasTag(scene, "WaypointXML"), "its scene has no route for the first car");

  const std::vector<LevelInfo> entries = XMLLevelRead::LoadLevel(row.xmlLoad);
  // The shorter list decides: for three entries, lists of 3 and 2 cars fail.
  rules.Require(
      !isTheft || std::min(row.TheftAutoStartCar.size(), row.TheftAutoNextCar.size()) >= entries.size(),
      "both lists of cars need a slot for each entry of the level file");
  for (size_t i = 0; i < entries.size(); ++i) {
    const TableRules entryRules(fmt::format("{}, entry {}", place, i));
    CheckTrack(entryRules, entries[i], scene);
    CheckZones(entryRules, entries[i], scene);
    CheckObjective(entryRules, row, entries[i]);
  }
}

// Dialogue names are checked in whatever file is passed in, but missions only in scene files. A
// scene named by several rows is checked once for each of them, as their tasks and level files may
// differ.
void CheckLevelScene(Ref<Node> root, const std::string& file) {
  for (const Ref<TRGDialogue>& remark : root->GetAllInChildren<TRGDialogue>()) {
    TableRules(file).Require(ConfigLoader::Dialogue(remark->dialogueName), "there is no dialogue \"{}\"",
                             remark->dialogueName);
  }
  if (!file.ends_with(".scene.json")) return;
  ForEachRow([&](const Row& row, const std::string& place) {
    if (row.sceneLoad == root->name) CheckMission(row, place, *root);
  });
}

// Covers what can be told from the row and the assets it names, without looking into the scene.
void CheckRow(const Row& row, const std::string& place) {
  const TableRules rules(place);
  rules.Require(Scenes::Exists(row.sceneLoad), "there is no scene \"{}\"", row.sceneLoad);
  rules.RequireText(row.realNameMission);
  rules.RequireText(row.dialog);
  rules.Require(row.task != TaskType::Support || row.carSupp, "an escort needs a carSupp");
  rules.Require(!row.customCars || row.TheftAutoStartCar.size() >= 3, "customCars needs three start cars");
  const std::pair<const char*, std::string> materials[] = {
      {"Ground", row.materialGroundName}, {"Rock", row.materialRockName}, {"Totem", row.materialTotemName}};
  // The kind is both the start of the folder's name and the word in the report: kind "Rock" with
  // name "Red" loads "RockMaterial/Red". An empty name passes without a lookup.
  for (const auto& [kind, name] : materials) {
    rules.Require(name.empty() || Resources::Load<Material>(fmt::format("{}Material/{}", kind, name)),
                  "there is no {}Material \"{}\"", kind, name);
  }
}

KV_CONTENT_CHECK(&CheckLevelScene);
// The plus turns the lambda, which captures nothing, into a plain function pointer like the one
// registered above.
KV_CONTENT_CHECK(+[] { ForEachRow(CheckRow); });

}  // namespace
}  // namespace karvoss
