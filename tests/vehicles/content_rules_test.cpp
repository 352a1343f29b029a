/*
 * Feeds the content checks a set of templates, each with one mistake, and requires the matching
 * error for each. The templates are all written before a single run of the checks; SceneTest does
 * the comparing when the test ends, so an error that nobody expected fails it too.
 */
#include "platform/resources/content_checks.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

using VehicleRulesTest = SceneTest;

TEST_F(VehicleRulesTest, ReportWhatWouldFailSilently) {
  // The first text starts with the name of a real template and goes on with the change that spoils
  // it; the second is part of the error it must cause.
  const std::pair<const char*, const char*> faults[] = {
      {R"("Cars/Player/Car00", "rotation": 0)", "must be stored turned"},
      {R"("Cars/Player/Car00", "edit": {"Launcher": {"position": [0, 1, 0]}})", "rockets burst on the car"},
      {R"("Cars/Player/Car00", "edit": {"Weapon1": {"active": true}})", "one weapon shown"},
      {R"("Cars/Player/Car00", "edit": {"Body": {"tag": "Enemy"}})", "another side's tag"},
      {R"("Cars/Enemy/Jeep", "RigidBody": {"inertia": 0})", "yaw inertia"},
      {R"("Cars/Enemy/Jeep", "edit": {"Gun1": {"ACTWeapon": {"highPriorityTag": "Player"}}})",
       "preferred tag"},
      {R"("Cars/Enemy/Jeep", "edit": {"Gun1": {"ACTWeapon": {"ObjThrow": "Granade_Snow"}}})",
       "asks for Granade_Snow"},
      {R"("Cars/Enemy/Rammer", "CONVehicleController": {"useStabiliing": true})", "pitch servo must be off"},
      {R"("Cars/Enemy/SideRammer", "CONEnemyVehicleSideRam": {"curve": 1})", "curve is negative"},
      {R"("Effects/Projectiles/Rocket", "active": false)", "swallow its first launch"}};
  for (int i = 0; const auto& [use, error] : faults) {
    // The text lands inside one object, so the first becomes {"template": "Cars/Player/Car00",
    // "rotation": 0} in Fault0.template.json.
    WriteContent(fmt::format("Fault{}.template.json", i++), fmt::format(R"({{"template": {}}})", use));
    ExpectError(error);
  }
  ContentChecks::Run();
}

}  // namespace
}  // namespace karvoss
