/*
 * Builds the setting that the vehicle tests share: a road from a height profile, a mission with
 * both managers, the player's car and enemies placed relative to it. Prepare stores the profile,
 * and Place and Spawn read it to find the height of the road, so it has to run first; StartWith
 * calls it with a flat profile if no mission exists yet. Spawn also needs the player and the
 * managers from StartWith.
 */
#include "vehicles/proving_ground.h"

#include "core/config/car_tables.h"
#include "core/config/config_loader.h"
#include "core/config/scr_defficile_level.h"
#include "core/helpers/helpers.h"
#include "core/save/progress_game.h"
#include "platform/scene/templates.h"
#include "vehicles/enemies/spawner_manager.h"

namespace karvoss {

float ProvingGround::Hills(float x) {
  if (x < 30) return 0;
  // The ramp covers the units 90 to 99 of each 120 and rises by 0.33 per unit. At x = 215 the
  // remainder is 95, so the car is 5 units into the ramp, which adds 1.65.
  const float intoRamp = std::fmod(x, 120.f) - 90;
  const float ramp = intoRamp > 0 && intoRamp < 9 ? intoRamp * 0.33f : 0;
  // Both waves are zero at x = 30, so the hills join the flat start without a step.
  return 1.6f * std::sin((x - 30) / 8) + 0.4f * std::sin((x - 30) / 3) + ramp;
}

void ProvingGround::Prepare(const Profile& height) {
  height_ = height;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  for (float x = -40; x <= 900; ++x) {
    const int next = static_cast<int>(vertices.size());
    // Two points per unit of x, one on each edge of the road. The profile is sampled at whole x
    // only, so the drop after a ramp becomes a steep slope one unit long.
    vertices.insert(vertices.end(), {{x, height(x), -9}, {x, height(x), 9}});
    // Joins this pair of points to the one before it, so the first pair adds nothing. With next =
    // 2 the triangles are 0, 1, 2 and 2, 1, 3; this winding gives both the same upward side.
    if (next > 0) triangles.insert(triangles.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
  }
  Build(R"({"name": "Road", "layer": "Ground"})")->Add<MeshCollider>()->SetMesh(vertices, triangles);
  Build(R"({"template": "Effects/Pool"})");
  mission = Build(R"({"tag": "MainCamera", "Camera": {}, "CONCameraController": {}})")->Add<BareMission>();
  RunFrames(1);
}

Ref<Node> ProvingGround::Place(const std::string& path, float x, float z) {
  const Ref<Node> object = Instantiate(Templates::Load(path));
  object->SetPosition({x, height_(x), z});
  // Cars are set down from 2 above the road; other templates keep the exact height of the road.
  if (object->Get<CONVehicleController>()) Helpers::SetOnGround(object, {x, height_(x) + 2, z});
  return object;
}

void ProvingGround::StartWith(int car, int task) {
  // Keeps a road that the test has already prepared.
  if (!mission) Prepare();
  ProgressCokies::progressGame().choosenCar = car;
  // The mission and the fixture must refer to the same car and managers, as the mission drives
  // through its own references.
  player = mission->playerControlls =
      Place(ConfigLoader::CarUpgrade()->Cars.at(car).CarPath, 10)->Get<CONPlayerControlls>();
  playerManager = mission->playerManager = mission->node->Add<MANPlayerManager>();
  enemyManager = mission->enemyManager = mission->node->Add<MANEnemyManager>();
  enemyManager->Init(player, {}, task);
  playerManager->Init(player, {}, task, false);
  playerManager->EnableDelegates();
  // Gives the car a second to settle on its springs before the test starts to measure.
  RunFor(1);
}

Ref<CONEnemyControllerBase> ProvingGround::Spawn(const std::string& kind, float ahead, float z, int level) {
  const auto& rows = ConfigLoader::EnemyDifficulty()->Items;
  // The kind has to match a name in the table, and its position there is the row that the spawner
  // expects.
  const int row = static_cast<int>(std::ranges::find(rows, kind, &UnitDifficultItem::name) - rows.begin());
  const float x = player->CarPosition().x + ahead;
  // Spawned 6 above the road so that it falls onto it even on a slope or a ledge. The 0 lets it
  // set off at once, as the player is already past that point.
  MANSpawnerManager::SpawnEnemyVehicle(row, level, {x, height_(x) + 6, z}, 0, false);
  return enemyManager->AllEnemies().back();
}

std::map<eTypeDamage, float>& ProvingGround::Meter(Ref<CONDamageActor> actor) {
  // The listener keeps a reference to this map, and so does the caller. A deque leaves its
  // elements in place when more are added at the end, so earlier meters stay valid.
  auto& meter = meters_.emplace_back();
  actor->onActorDamage +=
      {actor, [&meter](Ref<CONDamageActor>, float damage, eTypeDamage type) { meter[type] += damage; }};
  return meter;
}

int ProvingGround::InUse(std::string_view name) {
  return static_cast<int>(std::ranges::count_if(Pool::instance()->allObjectsWithName(name), &Node::IsActive));
}

int ProvingGround::Stock() {
  int count = 0;
  // Counts the instances below each holder whether active or not, unlike InUse, which counts
  // active ones only.
  for (const Ref<Node>& holder : Pool::instance()->node->ChildrenView()) count += holder->ChildCount();
  return count;
}

}  // namespace karvoss
