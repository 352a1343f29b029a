/*
 * Assembles a mission's scene from its course and its look. SceneWriter::Write adds the set pieces
 * one after another to pieces_, while the managers and lists that refer to them by name are set on
 * frame_. Both are copied into the children only at the end, so whatever changes them has to run
 * before that. Names carry the running size of pieces_, which keeps pieces of one kind apart.
 * Gates and switches get the same numbers here as in the level file, while switches that the file
 * leaves out become triggers of the scene.
 */
#include "bake/levels/level_scene.h"

#include "bake/levels/enemy_pool.h"
#include "bake/levels/landscape.h"
#include "bake/levels/level_file.h"
#include "platform/text/phrase.h"

namespace karvoss {
namespace {

// Of an arena, in units.
constexpr float kWallBehindStart = 26;
constexpr float kWallBeforeFinish = 6;
// Measured inwards from both walls of the arena, so that cars appear inside it.
constexpr float kSpawnBeforeWall = 6;
constexpr float kSecondsBetweenWaveCars = 2.5f;

constexpr float kSecondRouteOpensAfter = 25;  // Seconds.

// Of a game trigger of the scene: across the whole road and well above it.
constexpr Vec3 kTripwire{1, 30, 24};
constexpr float kRisingSeconds = 1.2f;

// Meant for a single call of Write, since pieces_ keeps growing and is not cleared.
class SceneWriter {
 public:
  SceneWriter(const MissionRecipe& mission, const Json& look, const EnemyRows& enemies)
      : mission_(mission), course_(mission.course), look_(look), enemies_(enemies) {}

  Json Write() {
    frame_ = Json::Object{{"name", "Mission"}, {"template", "Levels/Frames/" + mission_.frame}};
    // Has to be the first piece: AddArena takes the front of pieces_ as the start position.
    AddPiece("Start", Course::kStart);
    for (const Course::Fixture& piece : course_.pieces) AddFixture(piece);
    for (const Vec2 pit : course_.pits) AddPiece("Pit", pit.x);
    AddLevelObjects();
    // An arena has no finish piece and handles its own pick-ups. A mission that is no arena and
    // has no entries gets neither a finish nor returning pick-ups.
    if (mission_.IsSurvival()) {
      AddArena();
    } else if (mission_.entries > 0) {
      AddPiece("Finish", course_.finish);
      AddReturningPickups();
    }
    if (course_.stolenCar) AddDumpRoute(*course_.stolenCar);
    if (!course_.routes.empty()) AddTraffic();
    // The dressing node is written inactive; listing its name here is what lets the frame enable
    // it.
    if (look_.Find("dressing")) {
      frame_.Set("LevelBossEventChange", Json::Object{{"_listEnableObject", Json::Array{kEventDressing}}});
    }

    // Derived from the course alone, so baking again leaves the scenery in place. A finish at
    // 300.5 with 7 foes gives 307; moving the finish by a unit or adding a foe scatters the props
    // anew.
    const auto seed = uint64_t(course_.finish) + course_.foes.size();
    Json::Array children{frame_, look_.At("stage"), WriteGround(course_, look_),
                         WriteScenery(course_, look_, seed),
                         Json::Object{{"name", "Pieces"}, {"children", pieces_}}};
    if (std::optional<Json> pool = WriteEnemyPool(mission_, enemies_)) children.push_back(std::move(*pool));
    return Json::Object{{"children", std::move(children)}};
  }

 private:
  // A look may have its own version of a piece. Returns the node, which has a name of its own.
  Json& AddPiece(const std::string& name, float x) {
    const Json path = look_.Or("pieces", Json::Object{}).Or(name, "Levels/Pieces/" + name);
    // The size is read before the piece is added, so the first is number 0. Use the returned
    // reference at once, since adding another piece may move the nodes.
    return pieces_.emplace_back(Json::Object{{"name", fmt::format("{}{}", name, pieces_.size())},
                                             {"template", path},
                                             {"position", ToJson(course_.OnGround({x, 0, 0}))}});
  }

  void AddFixture(const Course::Fixture& piece) {
    // These names are not pieces themselves: "say" becomes a Remark with its dialogue, while
    // "weather" and "clear" share the Weather piece and differ in whether it is on.
    if (piece.name == "say") {
      AddPiece("Remark", piece.place.x).Set("with", Json::Object{{"dialogue", piece.argument}});
    } else if (piece.name == "weather" || piece.name == "clear") {
      AddPiece("Weather", piece.place.x)
          .Set("with", Json::Object{{"kind", piece.argument}, {"on", piece.name == "weather"}});
    } else {
      AddPiece(piece.name, piece.place.x);
    }
  }

  // The gates of the sieges and the targets of the switches, numbered for the level file.
  void AddLevelObjects() {
    Json::Array objects;
    for (const Course::Siege& siege : course_.sieges) {
      // The list holds nothing but gates at this point, so its size is the siege's index and the
      // first gate gets number 1.
      objects.push_back(Json::Object{{"index", GateNumber(objects.size())},
                                     {"obj", AddPiece("Gate", siege.gate).At("name")}});
    }
    for (size_t i = 0; i < course_.switches.size(); ++i) {
      const Course::Switch& change = course_.switches[i];
      // The switch acts on the child called Target, not on the whole piece.
      const std::string target = AddPiece(change.piece, change.at).At("name").AsString() + "/Target";
      if (change.InFile()) {
        // Numbered by the switch's index, not by the size of the list: risers add nothing to the
        // list, and counting without them would part these numbers from the file's.
        objects.push_back(Json::Object{{"index", SwitchNumber(course_, i)}, {"obj", target}});
      } else {
        AddRiser(change, target);
      }
    }
    if (!objects.empty()) frame_.Set("XmlLevelBaseElement", Json::Object{{"levelObj", objects}});
  }

  // A tripwire at change.trigger that moves the target, which stands at change.at, to
  // change.amount above the ground there. For an amount of 3 the target ends 3 units up after 1.2
  // seconds.
  void AddRiser(const Course::Switch& change, const std::string& target) {
    const Vec3 top = course_.OnGround({change.at, change.amount, 0});
    pieces_.push_back(
        Json::Object{{"name", fmt::format("Riser{}", pieces_.size())},
                     {"layer", "GameTrigger"},
                     {"position", ToJson(course_.OnGround({change.trigger, 0, 0}))},
                     {"BoxCollider", Json::Object{{"size", ToJson(kTripwire)}, {"isTrigger", true}}},
                     {"TRGGameTrigger", Json::Object{{"triggerType", "GameObjectTransformation"},
                                                     {"targetGameobject", target},
                                                     {"tPosition", ToJson(top)},
                                                     {"tScale", 1},
                                                     {"smoothTransformating", true},
                                                     {"timeTransformating", kRisingSeconds}}}});
  }

  Json Wave(const Json& text) const {
    Json::Array cars;
    for (Phrase names(text.AsString()); !names.AtEnd();) {
      // The time comes from the number of cars already listed, so three cars begin at 0, 2.5 and 5
      // seconds.
      cars.push_back(Json::Object{{"carId", enemies_.IndexOf(names.Take())},
                                  {"beginLevel", mission_.level},
                                  {"beginTime", kSecondsBetweenWaveCars * float(cars.size())}});
    }
    return Json::Object{{"waves", cars}};
  }

  Json& AddPickup(const Course::Pickup& pickup) {
    Json& node = AddPiece(pickup.kind, pickup.x);
    // Replaces the template that AddPiece chose, so a look's own version of a piece has no effect
    // on pick-ups.
    node.Set("template", "Boosters/" + pickup.kind);
    node.Set("position", ToJson(course_.OnGround({pickup.x, 0, 0})));
    node.Set("ACTBooster", Json::Object{{"value", mission_.AmountOf(pickup)}});
    return node;
  }

  // The pick-ups of an arena, which it switches back on itself.
  Json ArenaPickups() {
    Json::Array names;
    // Takes all the pick-ups, whether InScene() or not, because the level file writes none for an
    // arena.
    for (const Course::Pickup& pickup : course_.pickups) names.push_back(AddPickup(pickup).At("name"));
    return names;
  }

  // Those of a track that come back a while after they were taken, or on a clock of the scene's, which must
  // be the same for all.
  void AddReturningPickups() {
    bool returns = false;
    std::optional<float> period;
    Json::Array restored;
    for (const Course::Pickup& pickup : course_.pickups) {
      if (!pickup.InScene()) continue;
      Json& node = AddPickup(pickup);
      // A pick-up's own delay goes before the shared clock. One without a delay must have
      // restoredEvery set, as it is read unchecked below.
      if (pickup.returnsAfter) {
        node.Set("BoosterReactivator", Json::Object{{"_timeReactivation", *pickup.returnsAfter}});
        returns = true;
      } else {
        // The frame holds a single _stepTime, so periods of 20 and 20 pass, but 20 and 30 stop the
        // bake.
        if (period && *period != *pickup.restoredEvery) throw Failure("pick-ups come back on two clocks");
        period = pickup.restoredEvery;
        restored.push_back(node.At("name"));
      }
    }
    // The managers are added only when some pick-up needs them.
    if (returns) frame_.Set("MANBoosterReactivationManager", Json::Object{});
    if (period) frame_.Set("MANRestoreObjects", Json::Object{{"_stepTime", *period}, {"_openGOs", restored}});
  }

  // Crossing the finish would end the run, so two gates that never open keep the player from it.
  void AddArena() {
    // With the finish at 100 the far wall stands at 94 and the cars there appear at 88. The near
    // wall is 26 units behind the start, with its cars 20 units behind it.
    const float near = Course::kStart - kWallBehindStart;
    const float far = course_.finish - kWallBeforeFinish;
    Json::Array spawns;
    for (const float x : {near + kSpawnBeforeWall, far - kSpawnBeforeWall}) {
      for (const float z : {-2.4f, 3.f}) spawns.push_back(ToJson(course_.OnGround({x, 1.5f, z})));
    }
    // These gates are not entered in levelObj, so they have no number by which the level file
    // could open them.
    AddPiece("Gate", near);
    AddPiece("Gate", far);
    Json::Array waves;
    for (const Json& wave : mission_.waves.Items()) waves.push_back(Wave(wave));
    frame_.Set("MANEndlessMatch", Json::Object{{"possiblePositions", spawns},
                                               {"waves", waves},
                                               {"listOfBoosters", ArenaPickups()},
                                               {"startPosition", pieces_.front().At("name")}});
  }

  // The waypoints are [units beyond x, lane].
  Json& AddRoute(float x, std::initializer_list<Vec2> waypoints) {
    const auto at = [&](Vec2 point) { return course_.OnGround({x + point.x, 1, point.y}); };
    // The first waypoint becomes the node's position and the points are relative to it, so the
    // first point is zero and the list must not be empty. For a dump route at 50 the node stands
    // at 46 and the next two points lie 12 and 24 units further along.
    const Vec3 origin = at(*waypoints.begin());
    Json::Array points;
    for (const Vec2 waypoint : waypoints) points.push_back(ToJson(at(waypoint) - origin));
    return pieces_.emplace_back(Json::Object{{"name", fmt::format("Route{}", pieces_.size())},
                                             {"position", ToJson(origin)},
                                             {"WaypointCircuit", Json::Object{{"points", points}}}});
  }

  void AddDumpRoute(float x) { AddRoute(x, {{-4, 3}, {8, 3.5f}, {20, 5.5f}}).Set("tag", "WaypointXML"); }

  void AddTraffic() {
    Json::Array groups;
    for (const float x : course_.routes) {
      // The two circuits mirror each other: they swap lanes between 20 and 45 units and swap back
      // between 70 and 95. The name is copied, because the next AddRoute may move the node it came
      // from.
      const Json inwards = AddRoute(x, {{0, 5.5f}, {20, 5.5f}, {45, -3}, {70, -3}, {95, 5.5f}}).At("name");
      const Json outwards = AddRoute(x, {{0, -3}, {20, -3}, {45, 5.5f}, {70, 5.5f}, {95, -3}}).At("name");
      groups.push_back(Json::Object{
          {"allPossible",
           Json::Array{Json::Object{{"circuit", inwards}},
                       Json::Object{{"circuit", outwards}, {"opensAfter", kSecondRouteOpensAfter}}}}});
    }
    frame_.Set("MANEndlessEvasionLevel", Json::Object{{"allStacks", groups}});
  }

  const MissionRecipe& mission_;
  const Course& course_;
  const Json& look_;
  const EnemyRows& enemies_;
  Json frame_;
  Json::Array pieces_;
};

}  // namespace

Json WriteLevelScene(const MissionRecipe& mission, const Json& look, const EnemyRows& enemies) {
  return SceneWriter(mission, look, enemies).Write();
}

}  // namespace karvoss
