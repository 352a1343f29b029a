/*
 * Loads each car template into an empty scene, adds up the triangles of its meshes and holds the
 * sum against a budget for enemies, bosses or player cars.
 */
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/templates.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using VehicleLooksTest = SceneTest;

size_t ShownTriangles(const std::string& path) {
  size_t triangles = 0;
  const Ref<Node> car = Instantiate(Templates::Load(path));
  for (const Ref<MeshRenderer>& renderer : car->GetAllInChildren<MeshRenderer>()) {
    // Three indices make one triangle. A mesh used by several renderers counts once for each,
    // since each is drawn.
    triangles += renderer->mesh->Indices().size() / 3;
  }
  return triangles;
}

// A software renderer must keep up with eight enemies at once; of the others there is one at a time.
TEST_F(VehicleLooksTest, CarsKeepToTheirTriangleBudgets) {
  constexpr size_t kEnemy = 1500, kPlayer = 3000, kBoss = 3500;
  for (const std::string name : {"Bike", "Buggy", "Jeep", "Truck", "Bomber", "RocketCar", "Rammer",
                                 "SideRammer", "Kamikaze", "Spawner", "Thrower", "Turret", "Depot"}) {
    EXPECT_LE(ShownTriangles("Cars/Enemy/" + name), kEnemy) << name;
  }
  for (int boss = 1; boss <= 5; ++boss) {
    EXPECT_LE(ShownTriangles(fmt::format("Cars/Enemy/Boss{}", boss)), kBoss) << boss;
  }
  for (int car = 0; car <= 12; ++car) {
    // The number is padded to two digits, as in Car00 and Car12.
    EXPECT_LE(ShownTriangles(fmt::format("Cars/Player/Car{:02}", car)), kPlayer) << car;
  }
}

}  // namespace
}  // namespace karvoss
