// The faults of a car's template that would show only as odd driving or as guns that never fire.

#include "core/checks/table_rules.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicles/driving/vehicle_controller.h"
#include "vehicles/enemies/ghost_boss.h"
#include "vehicles/enemies/gun_car.h"
#include "vehicles/enemies/kamikadze.h"
#include "vehicles/enemies/rammers.h"
#include "vehicles/enemies/waypoint_car.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/player/player_controlls.h"
#include "vehicles/player/support_controller.h"
#include "vehicles/weapons/rocket_launcher.h"
#include "vehicles/weapons/weapon.h"

namespace karvoss {
namespace {

// An exact count for each stat track, whereas `kTaskGivers` is a minimum for the weapon list.
constexpr size_t kStatLevels = 5;
constexpr size_t kTaskGivers = 5;
constexpr float kHeaviestCar = 100;
// The steering servo chatters below this range and never settles above it.
constexpr float kLeastYawInertia = 4, kMostYawInertia = 11;
// In the units of the box's own space, where the launcher's height is measured.
constexpr float kRocketClearance = 0.18f;

template <class T>
std::vector<Ref<T>> AllIn(const Node& root) {
  // Hidden nodes count too, because a template stores some of its models switched off and their
  // faults would otherwise go unseen.
  return root.GetAllInChildren<T>(Hidden::Include);
}

void CheckWheels(const CONVehicleController& car, const TableRules& rules) {
  // A car without wheels gets this one message, not further ones about wheels that do not match.
  if (!rules.Require(!car.wheels.empty(), "has no wheels")) return;
  rules.Require(car.graphWheels.size() == car.wheels.size(),
                "needs one visible wheel for each wheel collider");
  // The front of a car is toward negative local z. False sorts before true, so front, front, rear,
  // rear passes, and front, rear, front fails.
  const auto isRear = [&](const Ref<WheelCollider>& wheel) {
    return car.node->PointToLocal(wheel->node->Position()).z > 0;
  };
  rules.Require(std::ranges::is_sorted(car.wheels, {}, isRear), "must list its front wheels first");
  for (const Ref<WheelCollider>& wheel : car.wheels) {
    // The tolerance of 1 allows for rounding in stored rotations.
    rules.Require(Angle(wheel->node->Rotation(), car.node->Rotation()) < 1, "has a turned wheel collider");
  }
}

void CheckLaunchers(const Node& car, const TableRules& rules) {
  for (const Ref<ACTRocketLauncher>& launcher : AllIn<ACTRocketLauncher>(car)) {
    rules.Require(launcher->damage > 0 && launcher->speed > 0, "has a launcher without damage or speed");
    rules.Require(launcher->node->LocalScale() == Vec3{1}, "has a scaled launcher");
    // Each launcher is held against every box of the car, even one that it does not stand over.
    for (const Ref<BoxCollider>& box : AllIn<BoxCollider>(car)) {
      // The top face in the box's own space, so a turned or raised box is measured correctly. A
      // centre at 0.5 with a height of 1 gives a roof of 1, and the launcher must then be above
      // 1.18.
      const float roof = box->centre.y + box->size.y / 2;
      rules.Require(box->node->PointToLocal(launcher->node->Position()).y > roof + kRocketClearance,
                    "has a launcher so low that its rockets burst on the car");
    }
  }
}

void CheckChassis(const CONVehicleController& car, const TableRules& rules) {
  const Node& root = *car.node;
  const Ref<RigidBody> body = root.Get<RigidBody>();
  // The inertia rule below reads the body, so the check cannot go on without one.
  if (!rules.Require(static_cast<bool>(body), "has no body beside its controller")) return;
  // Only a car at the top of its template must face this way; one under a parent takes its turn
  // from there.
  rules.Require(root.Parent() || Angle(root.Forward(), -kRight) < 1, "must be stored turned by [0, 270, 0]");
  rules.Require(car.mass > 0 && car.mass <= kHeaviestCar, "is too heavy or too light for the servos");
  // Both ends of the range are allowed: 4 and 11 pass, 12 fails.
  rules.Require(body->inertia.y >= kLeastYawInertia && body->inertia.y <= kMostYawInertia,
                "needs a stored yaw inertia of {} to {}", kLeastYawInertia, kMostYawInertia);
  rules.Require(car.acceleration > 0, "has no acceleration");
  CheckWheels(car, rules);
  CheckLaunchers(root, rules);
}

void CheckSide(const Node& car, const std::string& side, const TableRules& rules) {
  // A side's name serves as both its tag and its layer name, so one string checks the two.
  rules.Require(car.tag == side && Layers::Name(car.Layer()) == side, "needs the tag and layer \"{}\"", side);
  for (const Ref<Collider>& collider : AllIn<Collider>(car)) {
    // Colliders are held to a stricter rule than other parts: they must carry the side's own tag
    // and the car's layer.
    rules.Require(collider->node->tag == side && collider->node->Layer() == car.Layer(),
                  "needs the tag and layer \"{}\" on every collider", side);
  }
  for (const Ref<Component>& part : AllIn<Component>(car)) {
    const std::string& tag = part->node->tag;
    // A part may have a neutral tag, but not that of one of the other two sides. On a player's
    // car, a part tagged for support is a fault.
    rules.Require(tag == side || (tag != kPlayerSide && tag != kSupportSide && tag != kEnemySide),
                  "has a part with another side's tag");
  }
}

// Shared by the player's and the support cars, whose guns follow the same rules. `CheckShooter`
// demands the opposite of an enemy's guns.
void CheckFriendlyGuns(const Node& car, const TableRules& rules) {
  for (const Ref<ACTWeapon>& gun : AllIn<ACTWeapon>(car)) {
    rules.Require(gun->isPlayerWeapon && gun->highPriorityTag == kEnemySide,
                  "{} must be a player's weapon that prefers \"Enemy\"", gun->node->name);
    rules.Require(gun->damage > 0 && gun->delayShooting > 0 && gun->countShoots > 0,
                  "{} needs damage, delay and a shot count", gun->node->name);
  }
}

void CheckSkinner(const CONSkinnerController& skinner, const TableRules& rules) {
  // The loop goes over pointers, so the four tracks are read in place and not copied.
  for (const auto* track : {&skinner._damageUp, &skinner._speedUp, &skinner._healthUp, &skinner._fuelUp}) {
    rules.Require(track->size() == kStatLevels, "needs {} levels for each stat", kStatLevels);
  }
  // More weapons than this are accepted, but fewer are not.
  rules.Require(skinner._weapons.size() >= kTaskGivers, "needs a weapon for each task giver");
  const auto isShown = [](const auto& model) { return model.mainGo->IsActive(); };
  // Exactly one: a template with none shown fails just as one with two does.
  rules.Require(std::ranges::count_if(skinner._weapons, isShown) == 1,
                "must be stored with one weapon shown");
  for (const Ref<ParticleSystem>& wreck : skinner.destroyParticleSystems) {
    rules.Require(!wreck->node->IsActive(), "must be stored with its wreck hidden");
  }
  // The loop below reads both references, so it must not run when either is missing.
  if (!rules.Require(skinner._wheelsParent && skinner._vehicle, "has a skinner that knows no wheels")) return;
  for (const Ref<Node>& set : skinner._wheelsParent->ChildrenView()) {
    // Each child of the wheels' parent is one set of wheels. For a car with four wheel colliders
    // every set needs four meshes, and hidden sets are counted too.
    rules.Require(AllIn<MeshRenderer>(*set).size() == skinner._vehicle->wheels.size(),
                  "needs one mesh for each wheel in {}", set->name);
  }
}

void CheckPlayer(const CONPlayerControlls& car, const TableRules& rules) {
  CheckSide(*car.node, kPlayerSide, rules);
  CheckFriendlyGuns(*car.node, rules);
  rules.Require(car._controlls && car._launcher && car.skinner && !car._weapons.empty(),
                "needs its controller, launcher, skinner and first weapon filled in");
  rules.Require(car.health > 0, "has no health");
  // The count is tested first, so the second child is asked for only when there is one.
  rules.Require(car.node->ChildCount() > 1 && car.node->Child(1)->Get<Animator>(),
                "needs an animator on its second child, for the garage");
  // A missing skinner has been reported above, so here it is merely passed over.
  if (car.skinner) CheckSkinner(*car.skinner, rules);
}

void CheckSupport(const CONSupportController& car, const TableRules& rules) {
  CheckSide(*car.node, kSupportSide, rules);
  CheckFriendlyGuns(*car.node, rules);
  rules.Require(car.vehicle && car.health > 0, "needs its controller and its health filled in");
}

void CheckShooter(const CONEnemyShootable& enemy, const TableRules& rules) {
  // Compares the number of listed guns with the number found on the enemy, hidden ones included,
  // so a gun added to the model must be added to the list as well.
  rules.Require(enemy.weapons.size() == AllIn<ACTWeapon>(*enemy.node).size(), "must list all its weapons");
  // `shootTime` matters only with a cooldown; without one it may stay at 0.
  rules.Require(!enemy.hasCooldown || enemy.shootTime > 0, "fires in bursts of no length");
  for (const Ref<ACTWeapon>& gun : enemy.weapons) {
    rules.Require(!gun->isPlayerWeapon && gun->highPriorityTag.empty(),
                  "{} must be an enemy's weapon without a preferred tag", gun->node->name);
  }
}

void CheckEnemyCar(const CONEnemyVehicle& enemy, const TableRules& rules) {
  CheckSide(*enemy.node, kEnemySide, rules);
  // The rules below read the controller, so they are left out when it is missing.
  if (!rules.Require(static_cast<bool>(enemy._vehicle), "needs its controller filled in")) return;
  const Node& root = *enemy.node;
  const bool turnsAbout =
      enemy._vehicle->motorcycle || root.Get<CONEnemyVehicleRam>() || root.Get<CONEnemyVehicleKamikadze>();
  // Reads as "if it turns about, the servo is off"; a car that does not turn about may have it
  // either way.
  rules.Require(!turnsAbout || !enemy._vehicle->useStabiliing, "turns about, so its pitch servo must be off");
  rules.Require(!root.Get<CONEnemyVehicleShoot>() || !enemy.weapons.empty(), "keeps pace only with a weapon");
}

void CheckSideRammer(const CONEnemyVehicleSideRam& enemy, const TableRules& rules) {
  // One key below zero is enough, and only the keys are looked at: values of 0, 1, 0 fail, while
  // 0, -1, 0 pass.
  rules.Require(std::ranges::any_of(enemy.curve.Keys(), [](const Curve::Key& key) { return key.value < 0; }),
                "strikes only where its curve is negative");
}

void CheckWaypointCar(const CONEnemyControllerWaypoint& car, const TableRules& rules) {
  const auto vehicle = car.node->Get<CONVehicleController>();
  // The controller is looked up on the same node, and a missing one fails the rule before its
  // servo setting is read.
  rules.Require(vehicle && !vehicle->useStabiliing, "needs a controller with its pitch servo off");
}

void CheckGhostBoss(const CONGhostBoss& boss, const TableRules& rules) {
  rules.Require(boss.weapons.size() >= 2 && boss.animationBoss && boss.deathAnimation,
                "needs two weapons, an animator and a death object");
}

void CheckCars(Ref<Node> root, const std::string& file) {
  // The component type is deduced from the parameter of the check, so a new kind of car needs only
  // its function and one more line below. A type that the template lacks is skipped without a
  // message.
  const auto each = [&]<class T>(void (*check)(const T&, const TableRules&)) {
    // Messages start with the file and the node's path, which tells apart several cars in one
    // template.
    for (const Ref<T>& found : AllIn<T>(*root)) check(*found, TableRules(file + ": " + found->node->Path()));
  };
  // Runs for every controller, so an enemy's car must satisfy both the chassis rules and those of
  // its own kind.
  each(&CheckChassis);
  each(&CheckPlayer);
  each(&CheckSupport);
  each(&CheckShooter);
  each(&CheckEnemyCar);
  each(&CheckSideRammer);
  each(&CheckWaypointCar);
  each(&CheckGhostBoss);
}

// Hands the check over by pointer, since nothing in an unnamed namespace can be called by name
// from another source file.
KV_CONTENT_CHECK(&CheckCars);

}  // namespace
}  // namespace karvoss
