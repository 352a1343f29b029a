/*
 * Writes a mission's level file by joining XML elements as strings. WriteLevelFile makes one
 * EntryWriter for each entry, and its Write method gathers the sections for sieges, props,
 * switches, pick-ups, foes and companion. Only the choice of foes depends on the entry; the rest
 * repeats. The numbers given to gates and switches must match those that the scene writer gives
 * its level objects. Switches and pick-ups that belong to the scene are left out here, because the
 * scene writer places them.
 */
#include "bake/levels/level_file.h"

#include <array>

#include "platform/log/log.h"
#include "platform/maths/rotation.h"

namespace karvoss {
namespace {

constexpr float kDropHeight = 1.5f;  // Cars are put on the ground from above.
constexpr Vec3 kZoneSize{1, 30, 24};
constexpr std::array kSiegeLanes = {2.4f, -2.2f, 4.4f};

// Takes text, numbers and bools, which fmt writes as true or false. Vectors and quaternions go to
// the plain overloads below, which win over the template on an equal match.
template <class T>
std::string Tag(std::string_view name, const T& content) {
  return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string Axes(Vec3 v) { return Tag("x", Tidy(v.x)) + Tag("y", Tidy(v.y)) + Tag("z", Tidy(v.z)); }
std::string Tag(std::string_view name, Vec3 v) { return Tag(name, Axes(v)); }
std::string Tag(std::string_view name, Quat q) {
  return Tag(name, Axes({q.x, q.y, q.z}) + Tag("w", Tidy(q.w)));
}
std::string Line(const std::string& element) { return "\n  " + element; }

class EntryWriter {
 public:
  EntryWriter(const MissionRecipe& mission, const EnemyRows& enemies, int entry)
      : mission_(mission), course_(mission.course), enemies_(enemies), entry_(entry) {}

  std::string Write() const {
    std::string text = Line(Tag("start", Above(Course::kStart)));
    // Optional parts differ in how they are left out: this element and gametrigger vanish, while
    // the other sections stay as empty elements.
    if (course_.stolenCar) text += Line(Tag("startSecond", Above(*course_.stolenCar)));
    text += Line(Tag("finish", Above(course_.finish)));
    text += Line(Tag("deathMatch", Sieges())) + Line(Tag("decors", Props()));
    if (const std::string switches = Switches(); !switches.empty())
      text += Line(Tag("gametrigger", switches));
    // The pick-ups of an arena return, so they belong to its scene.
    if (!mission_.IsSurvival()) text += Line(Tag("boosters", Pickups()));
    text += Line(Tag("enemies", Foes())) + Line(Tag("companionActivator", Companion()));
    return Tag("LevelInfo", text + "\n");
  }

 private:
  Vec3 Above(float x, float z = 0) const { return course_.OnGround({x, kDropHeight, z}); }
  // Later entries are replays: their `from` foes make them harder, at the mission's level.
  int Level() const { return mission_.level; }

  std::string SiegeCars(const Course::Siege& siege) const {
    // The last car arrives with time left to fight it.
    const float interval = siege.seconds * 0.7f / float(siege.foes.size());
    // For 30 seconds and three cars the interval is 7, so they arrive at 0, 9 and 16 seconds. An
    // empty siege never enters the loop, so its interval goes unused.
    std::string text;
    for (size_t i = 0; i < siege.foes.size(); ++i) {
      // The first car comes from 14 units behind the trigger, the others from 8 units beyond it.
      // The lanes repeat from the fourth car on.
      const Vec3 place = Above(siege.trigger + (i == 0 ? -14 : 8), kSiegeLanes[i % kSiegeLanes.size()]);
      text += Line(Tag("DeathZoneCars", Tag("typeCar", enemies_.IndexOf(siege.foes[i])) +
                                            Tag("onTime", Tidy(i == 0 ? 0 : 2 + interval * float(i))) +
                                            Tag("coords", place) + Tag("difficulty", Level())));
    }
    return text;
  }

  std::string Sieges() const {
    std::string text;
    // Gates are numbered by the siege's place in the list, as the scene does, so both must walk
    // the sieges in the same order.
    for (size_t i = 0; i < course_.sieges.size(); ++i) {
      const Course::Siege& siege = course_.sieges[i];
      text += Line(
          Tag("DeathMatchTrigger", Tag("pos", Above(siege.trigger)) + Tag("needTime", siege.seconds) +
                                       Tag("needKey", "Open") + Tag("idAnimator", GateNumber(i)) +
                                       Tag("carItems", SiegeCars(siege)) + Tag("sizeTrigger", kZoneSize)));
    }
    return text;
  }

  std::string Switches() const {
    std::string text;
    for (size_t i = 0; i < course_.switches.size(); ++i) {
      const Course::Switch& change = course_.switches[i];
      // The scene has its own trigger for these. The index still counts them: with two sieges, the
      // second switch is number 4 even if the first is skipped here.
      if (!change.InFile()) continue;
      // Any change other than "loose" and "spin" switches the state, and only "off" switches it to
      // inactive.
      const char* type = change.change == "loose"  ? "SetKinematicRigid"
                         : change.change == "spin" ? "SwitchMotor"
                                                   : "SwitchState";
      text +=
          Line(Tag("GameTriggers", Tag("pos", Above(change.trigger)) + Tag("type", type) +
                                       Tag("isactive", change.change != "off") + Tag("isKinematic", false) +
                                       Tag("size", kZoneSize) + Tag("idobject", SwitchNumber(course_, i))));
    }
    return text;
  }

  std::string Props() const {
    std::string text;
    for (const Course::Fixture& prop : course_.props) {
      // Leans the prop with the road: a slope of 1 becomes 45 degrees.
      const float tilt = std::atan(course_.ground.SlopeAt(prop.place.x)) * kRadiansToDegrees;
      text += Line(Tag("DecorItem", Tag("pos", course_.OnGround(prop.place)) +
                                        Tag("rotation", FromEuler(0, 0, tilt)) +
                                        Tag("path", "Props/" + prop.name) + Tag("scale", Vec3(1))));
    }
    return text;
  }

  std::string Pickups() const {
    std::string text;
    for (const Course::Pickup& pickup : course_.pickups) {
      // AddReturningPickups puts these in the scene; writing them here too would place them twice.
      if (pickup.InScene()) continue;
      text += Line(Tag("BoostersInfo", Tag("goName", pickup.kind) + Tag("value", mission_.AmountOf(pickup)) +
                                           Tag("pos", course_.OnGround({pickup.x, 0, 0}))));
    }
    return text;
  }

  std::string Foes() const {
    std::string text;
    for (const Course::Foe& foe : course_.foes) {
      // Entries count from 0, so a foe whose firstEntry is 2 is missing from the first two and
      // present in all later ones.
      if (foe.firstEntry > entry_) continue;
      const Vec3 trigger = Above(foe.trigger);
      // The spawn is written relative to the trigger. Both are raised by the same drop height, so
      // their difference doesn't contain it.
      const Vec3 spawn = course_.OnGround(foe.spawn + kUp * kDropHeight);
      text += Line(Tag("EnemyActivator", Tag("type", enemies_.IndexOf(foe.kind)) +
                                             Tag("diff", Level() + foe.extraLevels) + Tag("offset", -kLead) +
                                             Tag("isBoss", foe.isBoss) + Tag("loc", trigger) +
                                             Tag("spawnLoc", spawn - trigger)));
    }
    return text;
  }

  std::string Companion() const {
    if (!course_.companion) return "";
    const Vec3 trigger = Above(*course_.companion);
    // The companion waits 26 units past the trigger, written relative to it, and activPosition
    // comes 4 units short of that, at 22.
    const Vec3 waiting = Above(*course_.companion + kCompanionWaitsAt, 2.5f);
    return Tag("CompanionActivator", Tag("position", trigger) + Tag("spawnPosition", waiting - trigger) +
                                         Tag("activPosition", kCompanionWaitsAt - 4));
  }

  // An escorted car sets triggers off this far ahead of the player; the foes must not wait for the player.
  static constexpr float kLead = 12;
  static constexpr float kCompanionWaitsAt = 26;

  const MissionRecipe& mission_;
  const Course& course_;
  const EnemyRows& enemies_;
  int entry_;
};

}  // namespace

std::string WriteLevelFile(const MissionRecipe& mission, const EnemyRows& enemies) {
  std::string entries = "\n";
  // With no entries the list is still written, holding just a line break.
  for (int entry = 0; entry < mission.entries; ++entry)
    entries += EntryWriter(mission, enemies, entry).Write() + "\n";
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + Tag("ArrayOfLevelInfo", entries) + "\n";
}

}  // namespace karvoss
