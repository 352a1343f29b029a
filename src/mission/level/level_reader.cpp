/*
 * Reads a level file into entries and builds one of them as nodes under a new root. ReadObject
 * loads the file, clamps the index and hands the entry to Build, which has one overload for the
 * whole entry and one for each kind of item. Items that refer to a scene object by number find it
 * through XmlLevelBaseElement, so that component has to be in the scene before the build. The tags
 * of the points matter as well: the mission manager finds "Start" and "Finish" by them.
 */
#include "mission/level/level_reader.h"

#include <ranges>

#include "mission/triggers/activators.h"
#include "platform/animation/animator.h"
#include "platform/reflect/xml.h"
#include "platform/resources/resources.h"
#include "platform/scene/search.h"
#include "platform/scene/templates.h"
#include "vehicles/props/booster.h"

namespace karvoss {
namespace {

// Compares the squared length, which saves a root: a vector shorter than 0.00001 counts as zero.
bool IsZero(Vec3 vector) { return LengthSquared(vector) < 1e-10f; }

std::vector<LevelInfo> ParseEitherForm(const std::string& text) {
  // A file holds either an array of entries or a single bare one. The name of its root element
  // tells them apart, and the bare form becomes a list of one.
  if (XmlRootName(text) == "ArrayOfLevelInfo") return FromXml<std::vector<LevelInfo>>(text);
  return {FromXml<LevelInfo>(text)};
}

// The fourth piece of a name such as "Lvl_01_02_night" tells the roots of its variants apart.
std::string RootName(const std::string& path) {
  // Returns on its first pass, so only the fourth piece counts: "Lvl_01_02_night" gives
  // "__Generated_xml_night". "Lvl_01_02" has no fourth piece, skips the loop and gets the plain
  // name.
  for (const auto piece : std::views::split(path, '_') | std::views::drop(3)) {
    return "__Generated_xml_" + std::string(piece.begin(), piece.end());
  }
  return "__Generated_xml";
}

// Null when the scene has no registry or the registry does not list the number. A death match zone
// then gets no animator from here, and a game trigger keeps the empty reference.
Ref<Node> LevelObject(int index) {
  const Ref<XmlLevelBaseElement> registry = FindFirst<XmlLevelBaseElement>();
  return registry ? registry->Find(index) : nullptr;
}

void AddPoint(const char* name, Vec3 position, Ref<Node> root) {
  const Ref<Node> point = Node::Create(name, root);
  // The name doubles as the tag, so both must stay in step with what FindPoints searches for.
  point->tag = name;
  point->SetPosition(position);
}

template <class Trigger>
Ref<Trigger> AddTrigger(const char* name, Vec3 position, Ref<Node> group) {
  const Ref<Node> node = Node::Create(name, group);
  node->SetLayer(Layers::Get("GameTrigger"));
  node->SetPosition(position);
  return node->Add<Trigger>();
}

void Build(const BoostersInfo& info, Ref<Node> group) {
  const Ref<ACTBooster> source = Templates::Load<ACTBooster>("Boosters/" + info.goName);
  // A missing template costs only this one item; BuildGroup goes on with the next.
  if (!source) return Log::Error("Try to Instantiate game obj on path: Boosters / {} nonono", info.goName);
  // The record has no rotation, so the template's own is kept.
  Instantiate(source, info.pos, source->node->Rotation(), group)->value = info.value;
}

void Build(const DeathMatchTrigger& info, Ref<Node> group) {
  const auto zone = AddTrigger<TRGDeathMatch>("TRGEnemyActivator", info.pos, group);
  if (const Ref<Node> gate = LevelObject(info.idAnimator)) zone->animAfterPass = gate->Get<Animator>();
  zone->needKey = info.needKey;
  zone->carItems = info.carItems;
  zone->needTime = info.needTime;
  // A zero size in the entry becomes 1 on each axis, since a box without volume would make no
  // usable zone. Other sizes pass unchanged.
  zone->Box()->size = IsZero(info.sizeTrigger) ? Vec3(1) : info.sizeTrigger;
}

void Build(const EnemyActivator& info, Ref<Node> group) {
  const auto activator = AddTrigger<TRGEnemyActivator>("TRGEnemyActivator", info.loc, group);
  // The values are handed over as they stand in the file: the difficulty still counts from 1, and
  // the spawn place is still relative to the activator.
  activator->choosenDifficulty = info.diff;
  activator->choosenIndex = info.type;
  activator->isBoss = info.isBoss;
  activator->activationOffset = info.offset;
  activator->position = info.spawnLoc;
}

void Build(const CompanionActivator& info, Ref<Node> group) {
  const auto activator = AddTrigger<TRGCompanionActivator>("TRGCompanionActivator", info.position, group);
  activator->position = info.spawnPosition;
  activator->activationPoint = info.activPosition;
}

void Build(const TutorialTrig& info, Ref<Node> group) {
  const auto zone = AddTrigger<TRGTutorial>("TutTrigger", info.pos, group);
  zone->type = info.type;
  zone->Box()->centre = info.center;
  zone->Box()->size = info.size;
}

void Build(const DecorItem& info, Ref<Node> group) {
  const Ref<Node> source = Templates::Load(info.path);
  if (!source) return Log::Error("{} object {}", "There is no template for this", info.path);
  Instantiate(source, info.pos, info.rotation, group)->SetLocalScale(info.scale);
}

void Build(const GameTriggers& info, Ref<Node> group) {
  const auto trigger = AddTrigger<TRGGameTrigger>("gameTrigger", info.pos, group);
  trigger->triggerType = info.type;
  trigger->targetGameobject = LevelObject(info.idobject);
  trigger->activator = info.activatpr;
  trigger->isKinematicRigidBody = info.isKinematic;
  trigger->isActive = info.isactive;
  trigger->Box()->centre = info.center;
  trigger->Box()->size = info.size;
}

// The type of the items selects the Build overload. An overload for a new kind must be declared
// above this template, because lookup by argument type does not reach into the unnamed namespace.
template <class Info>
void BuildGroup(const char* name, const std::vector<Info>& items, Ref<Node> root) {
  // Created even for an empty list, so a generated root has the same groups whatever its entry
  // holds.
  const Ref<Node> group = Node::Create(name, root);
  for (const Info& item : items) Build(item, group);
}

void Build(const LevelInfo& entry, Ref<Node> root) {
  AddPoint("Start", entry.start, root);
  AddPoint("Finish", entry.finish, root);
  if (!IsZero(entry.startSecond)) AddPoint("StartStolen", entry.startSecond, root);
  BuildGroup("__Boosters", entry.boosters, root);
  BuildGroup("__DeathMatch", entry.deathMatch, root);
  BuildGroup("__Triggers", entry.enemies, root);
  BuildGroup("__Companions", entry.companionActivator, root);
  BuildGroup("__Tutorials", entry.tutorials, root);
  BuildGroup("__Decors", entry.decors, root);
  BuildGroup("GameTriggers", entry.gametrigger, root);
}

}  // namespace

KV_REGISTER(XmlLevelBaseElement);

Ref<Node> XmlLevelBaseElement::Find(int index) const {
  // A linear search that stops at the first match, so with a duplicate index the earlier record
  // wins.
  const auto found = std::ranges::find(levelObj, index, &TargetObjectXmlLevel::index);
  return found == levelObj.end() ? nullptr : found->obj;
}

std::vector<LevelInfo> XMLLevelRead::LoadLevel(const std::string& path) {
  const std::string file = fmt::format("XMLInfo/EnemiesXML/{}.xml", path);
  // A missing file, an empty list and a Failure raised while parsing share one exit: the message
  // is logged with the full file name, and the caller gets an empty list instead of an exception.
  try {
    const std::optional<std::string> text = Resources::ReadText(file);
    if (!text) throw Failure("there is no such level file");
    std::vector<LevelInfo> entries = ParseEitherForm(*text);
    if (entries.empty()) throw Failure("the level file has no entry");
    return entries;
  } catch (const Failure& failure) {
    Log::Write({LogKind::Error, failure.what(), file});
    return {};
  }
}

int XMLLevelRead::ReadObject(const std::string& path, int level) {
  const std::vector<LevelInfo> entries = LoadLevel(path);
  // Has to come before the clamp, whose upper bound would be -1 for an empty list. Nothing is
  // built in this case, so unless the scene has a "Start" and "Finish" of its own,
  // MANBaseManager::Init returns to the hub.
  if (entries.empty()) return 0;
  // With three entries, 5 becomes 2 and -1 becomes 0.
  const int index = Clamp(level, 0, int(entries.size()) - 1);
  Build(entries[index], Node::Create(RootName(path)));
  return index;
}

}  // namespace karvoss
