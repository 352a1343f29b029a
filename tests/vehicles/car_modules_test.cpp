/*
 * Tries the car modules mostly one by one on bare nodes: a module is given its settings, then
 * initialised, then enabled, and only then used, because an initialised module that is not enabled
 * ignores requests. Later fixtures build on the same car, GhostTest to record and replay runs
 * through stored settings, ModulesSettingsTest to write module settings to a file and read them
 * into a second car. Errors that a module logs on a bad start are announced first with
 * ExpectError, or SceneTest would fail the test.
 */
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/xml.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "support/scene_test.h"
#include "vehicles/car2d/barrel.h"
#include "vehicles/car2d/controller_base.h"
#include "vehicles/car2d/unwired/animator_skiner.h"
#include "vehicles/car2d/unwired/ghost.h"
#include "vehicles/car2d/unwired/health.h"
#include "vehicles/car2d/unwired/power.h"
#include "vehicles/car2d/unwired/state_cast.h"
#include "vehicles/car2d/unwired/suspension.h"
#include "vehicles/car2d/unwired/weapon.h"

namespace karvoss {
namespace {

using namespace Norvane::Car2D;
using namespace Norvane::Car2D::Modules;

class CarModulesTest : public SceneTest {
 protected:
  // For modules whose Init needs no arguments; the others are initialised and enabled by hand.
  template <class T>
  static Ref<T> Ready(Ref<T> module) {
    module->Init();
    module->SetModuleEnabled(true);
    return module;
  }

  Ref<Node> car = Node::Create("Car");
};

TEST_F(CarModulesTest, TheFacadeFindsOrAddsEachModuleAndTellsTurboFromJump) {
  const auto controller = car->Add<Car2DControllerBase>();
  const Ref<Engine> engine = controller->EngineModule();
  EXPECT_EQ(controller->EngineModule(), engine);
  // Destroyed at once, so that the next request has to add a new engine instead of finding this
  // one.
  engine->DestroyNow();
  EXPECT_TRUE(controller->EngineModule());
  EXPECT_NE(controller->EngineModule(), engine);

  // The car has no Power yet, so asking for the turbo adds one. Asking for the jump must then add
  // a second, not hand out the turbo again.
  const Ref<Power> turbo = controller->TurboModule();
  EXPECT_NE(controller->JumpModule(), turbo) << "the first one pushes continuously";
  EXPECT_EQ(car->GetAll<Power>().size(), 2u);

  const Ref<Node> other = Node::Create("Other");
  // The impulse one is added first here and is still the jump, so force mode tells the two apart,
  // not their order. The count below stays at 2 because nothing had to be added.
  other->Add<Power>()->forceMode = ForceMode::Impulse;
  other->Add<Power>();
  const auto both = other->Add<Car2DControllerBase>();
  EXPECT_EQ(both->JumpModule()->forceMode, ForceMode::Impulse);
  EXPECT_EQ(both->TurboModule()->forceMode, ForceMode::Force);
  EXPECT_EQ(other->GetAll<Power>().size(), 2u);
  EXPECT_EQ(both->HealthModule(), other->Get<Health>());
}

TEST_F(CarModulesTest, HealthStaysWithinItsCapacityAndReportsItsShare) {
  const auto health = car->Add<Health>();
  health->MaxHealth = 200;
  // No share can be negative, so -1 would show that nothing was reported.
  float share = -1;
  health->Init({health, [&](float reported) { share = reported; }});
  health->ChangeHealth(-100);
  EXPECT_EQ(health->HealthValue, 200) << "not enabled";
  health->SetModuleEnabled(true);
  health->ChangeHealth(-100);
  // The increase is a percentage of MaxHealth: 200 - 100 leaves 100, and 10 percent of 200 adds
  // 20. The result is 120, a share of 0.6.
  health->IncreaseHealth(10);
  EXPECT_EQ(health->HealthValue, 120);
  EXPECT_FLOAT_EQ(share, 0.6f);
  // Takes more than is left; the value stops at 0 instead of going to -380.
  health->ChangeHealth(-500);
  EXPECT_EQ(health->HealthValue, 0);
  EXPECT_EQ(share, 0);
  health->UpdateModuleValue(50);
  EXPECT_EQ(health->HealthValue, 50);
}

TEST_F(CarModulesTest, PowerPushesTheBodiesBackwardsWhileItsBarrelPays) {
  const auto body = car->Add<RigidBody>();
  body->useGravity = false;
  car->Add<SphereCollider>();
  const auto power = car->Add<Power>();
  // A full barrel holds 1 and use costs 1 a second, so half a second of pushing leaves about 0.5.
  std::tie(power->PowerValue, power->MaxCapacity, power->UsageValue) = std::tuple(10, 1, 1);
  power->Init({body}, {});
  power->UsePower(true);
  EXPECT_FALSE(power->IsUsing()) << "not enabled";
  power->SetModuleEnabled(true);
  power->UsePower(true);
  RunFor(0.5);
  // The push goes against the node's forward direction, hence the minus.
  EXPECT_GT(Dot(body->Velocity(), -car->Forward()), 3);
  EXPECT_NEAR(power->Capacity, 0.5f, 0.05f);

  // A frame of 0.02 s costs 0.02, more than is left, so the barrel ends at exactly 0 and the next
  // request to use it is refused.
  power->SetPowerPercents(0.001f);
  RunFrames(1, 0.02);
  power->UsePower(true);
  EXPECT_FALSE(power->IsUsing());
  EXPECT_EQ(power->PowerPercents(), 0);

  const auto bodiless = Node::Create("Bodiless")->Add<Power>();
  // Without a body to push, Init logs an error and leaves the module uninitialised.
  ExpectError("select bodyes");
  bodiless->Init();
  EXPECT_FALSE(bodiless->moduleInited());
}

TEST_F(CarModulesTest, TheWeaponPicksTheNearestTargetAheadOverTheFirst) {
  const auto weapon = Ready(car->Add<Weapon>());
  const auto at = [](float x) {
    const Ref<Node> target = Node::Create(fmt::format("At{}", x));
    target->SetPosition({x, 0, 0});
    return target;
  };
  // The distances are from the car at x = 0, and a positive x is ahead.
  const Ref<Node> behind = at(-10), far = at(5), near = at(3), close = at(-2);
  weapon->targets = {behind, far, near};
  // 3 ahead beats both 5 ahead and 10 behind, although the one behind is listed first.
  EXPECT_EQ(weapon->Target(), near);
  weapon->targets = {behind};
  // A target behind is still taken when there is no other.
  EXPECT_EQ(weapon->Target(), behind);
  weapon->targets = {close, far, near};
  // Being ahead does not win at any distance: 2 behind, listed first, beats 3 ahead.
  EXPECT_EQ(weapon->Target(), close);
  near->SetActive(false);
  weapon->targets = {near, far};
  EXPECT_EQ(weapon->Target(), far) << "only active targets count";
  weapon->RemoveTarget(far);
  // The inactive one is still in the list, but it does not count, so there is no target left.
  EXPECT_FALSE(weapon->Target());
}

TEST_F(CarModulesTest, AVolleyFiresWhatThePauseAllowsAndAnEmptyBarrelNothing) {
  const auto weapon = car->Add<Weapon>();
  int shots = 0;
  // The callback counts shots, which are compared below with what the barrel has lost.
  weapon->Init(car, {}, {weapon, [&] { ++shots; }});
  weapon->SetModuleEnabled(true);
  std::vector<Ref<Node>> items;
  for (int item = 0; item < 3; ++item) {
    items.push_back(Node::Create(fmt::format("Shell{}", item)));
    // Firing activates an item, so an item's active state shows whether it was fired.
    items.back()->SetActive(false);
  }
  weapon->Fire(items.front(), {1, 2, 0});
  EXPECT_EQ(shots, 0) << "the barrel holds nothing";

  const auto ammunition = Node::Create("Ammunition")->Add<Barrel>();
  ammunition->SetMaxValue(10);
  weapon->_barrel = ammunition;
  // The whole volley is handed over at once, and the pause between shots decides which of its
  // shells go out.
  weapon->Fire(items, 2, {4, 1}, {1, 0});
  EXPECT_TRUE(items[0]->IsActive());
  EXPECT_EQ(items[0]->Position(), (Vec3{4, 1, 0}));
  RunFor(1.5);
  EXPECT_FALSE(items[1]->IsActive()) << "it came during the pause";
  // The test leaves open whether the third shell comes after the pause, so the count follows that
  // shell's own state: 2 shots and 8 left in the barrel, or 1 shot and 9 left.
  EXPECT_EQ(shots, items[2]->IsActive() ? 2 : 1);
  EXPECT_EQ(ammunition->Value(), 10 - shots);
  EXPECT_TRUE(weapon->canShoot);
}

TEST_F(CarModulesTest, TheSenderSendsAtItsRateAndTheReceiverTakesPoseAndMotion) {
  const auto body = car->Add<RigidBody>();
  body->useGravity = false;
  const auto cast = car->Add<Cast>();
  cast->Init(body);
  cast->isPos = true;
  cast->SetModuleEnabled(true);
  car->SetLocalPosition({1, 2, 0});
  car->SetLocalEuler({0, 0, 30});
  std::vector<std::pair<Vec3, Vec3>> sent;
  cast->CastPosEvent += {cast, [&](Vec3 motion, Vec3 pose) { sent.emplace_back(motion, pose); }};
  // Six updates of 0.04 s make 0.24 s but give only two sends, so time is gathered over several
  // updates before each send.
  for (int update = 0; update < 6; ++update) cast->UpdateModule(0.04f);
  ASSERT_EQ(sent.size(), 2u);
  // The pose carries the turn about z in its third number, not a depth.
  EXPECT_NEAR(sent[0].second.z, 30, 1e-3);

  const Ref<Node> echo = Node::Create("Echo");
  echo->SetLocalPosition({0, 0, 5});
  const auto echoBody = echo->Add<RigidBody>();
  echoBody->useGravity = false;
  const auto receiver = echo->Add<Recive>();
  receiver->Init(echoBody);
  receiver->SetModuleEnabled(true);
  // Motion comes first, pose second. Only the motion's x and y become velocity; its third number,
  // 1, does not show there.
  receiver->SetPosition({3, 4, 1}, {});
  EXPECT_EQ(echo->LocalPosition(), (Vec3{0, 0, 5}));
  EXPECT_EQ(echoBody->Velocity(), (Vec3{3, 4, 0}));
  // The pose sets x, y and the turn about z, while the node keeps its own depth of 5.
  receiver->SetPosition({0, 0, 0}, {7, 8, 90});
  EXPECT_EQ(echo->LocalPosition(), (Vec3{7, 8, 5}));
  EXPECT_NEAR(echo->LocalEuler().z, 90, 1e-3);
}

TEST_F(CarModulesTest, TheSuspensionTurnsTheBodyAndShakesItsSpringsOnRequest) {
  const auto body = car->Add<RigidBody>();
  body->useGravity = false;
  car->Add<SphereCollider>();
  const auto suspension = car->Add<Suspension>();
  suspension->BodyMass = 12;
  suspension->springs = {car->Add<SpringJoint>()};
  suspension->Init(body);
  suspension->SetModuleEnabled(true);
  // The mass set on the module has replaced the body's own.
  EXPECT_EQ(body->mass, 12);
  suspension->Rotate(1);
  RunFor(0.2);
  // The car turns about its right-hand axis, so that is the part of the spin to measure.
  EXPECT_GT(Dot(body->AngularVelocity(), car->Right()), 0.1f);

  suspension->Shake(true);
  float highest = 0;
  // Follows the spring's anchor for 1.2 s and keeps its highest point, which must pass 0.1 and may
  // exceed 0.3 by no more than 0.015.
  for (int step = 0; step < 60; ++step) {
    RunFrames(1, 0.02);
    highest = std::max(highest, suspension->springs[0]->anchor.y);
  }
  EXPECT_GT(highest, 0.1f);
  EXPECT_LE(highest, 0.3f + 0.015f);
  suspension->Shake(false);
  // Stopping freezes the anchor where it is; it does not go back to its rest.
  const float stopped = suspension->springs[0]->anchor.y;
  RunFrames(5, 0.02);
  EXPECT_EQ(suspension->springs[0]->anchor.y, stopped);
  suspension->Shake(true);
  RunFrames(5, 0.02);
  EXPECT_NE(suspension->springs[0]->anchor.y, stopped) << "a stopped shake can start again";
}

TEST_F(CarModulesTest, TheSkinShowsItsAnimationAtTheProgressGiven) {
  const auto skiner = car->Add<AnimatorSkiner>();
  // With no Animator on the car there is no animation to show, so Init reports it and the module
  // stays uninitialised.
  ExpectError("select skiner animation");
  skiner->Init();
  EXPECT_FALSE(skiner->moduleInited());

  const Ref<Node> skinned = Build(R"({"name": "Skinned", "Animator": {"play": {"states": {
      "Idle": {}, "Wear": {"Dent:position.y": [[0, 0], [1, -2]]}}}},
      "AnimatorSkiner": {}, "children": [{"name": "Dent"}]})");
  const auto skin = skinned->Get<AnimatorSkiner>();
  skin->Init();
  skin->SetModuleEnabled(true);
  // The curve takes Dent from 0 to -2, so a quarter of the way is -0.5.
  skin->ChangeProgres(0.25f, "Wear", "");
  EXPECT_FLOAT_EQ(skinned->FindChild("Dent")->LocalPosition().y, -0.5f);
  EXPECT_TRUE(skinned->Get<Animator>()->IsInState("Idle")) << "a pose, not a change of state";
}

class GhostTest : public CarModulesTest {
 protected:
  // A body with two wheels at (-0.8, -0.3) and (0.8, -0.3).
  Ref<Ghost> Recorder(const std::string& name, Ref<Node> body) {
    // The wheels are children of the body, so their places are local and stay the same in a record
    // wherever the body goes.
    std::vector<Ref<Node>> wheels;
    for (const float x : {-0.8f, 0.8f}) {
      wheels.push_back(Node::Create("Wheel", body));
      wheels.back()->SetLocalPosition({x, -0.3f, 0});
    }
    const auto ghost = body->Add<Ghost>();
    ghost->Init(wheels, body, name);
    return ghost;
  }

  // A stored run whose x equals the record's number, so the body's position tells which record is
  // being shown. A record holds x, y and angle, then x and y for each wheel.
  static std::string Run(int records) {
    std::string run;
    for (int record = 0; record < records; ++record)
      run += fmt::format("{}.00 0.00 0.00 -0.80 -0.30 0.80 -0.30 |", record);
    return run;
  }
};

TEST_F(GhostTest, RecordsOneSampleAStepInTheStoredLayout) {
  car->SetPosition({12.5f, -1.25f, 0});
  // Just short of a full turn: the record must read 359.50, not -0.50.
  car->SetEuler({0, 0, 359.5f});
  const auto ghost = Recorder("lap1", car);
  // The run stored under the number before; saving lap1 must remove it.
  Settings::SetString("lap0", "older");
  ghost->StartRecording();
  RunFrames(100, 0.01);
  ghost->SaveRecord();
  const std::string stored = Settings::GetString("lap1");
  EXPECT_TRUE(stored.starts_with("12.50 -1.25 359.50 -0.80 -0.30 0.80 -0.30 |")) << stored;
  EXPECT_TRUE(stored.ends_with("|"));
  // One second of 0.01 s frames gives about one record a frame, with room for a few more or less.
  EXPECT_NEAR(std::ranges::count(stored, '|'), 100, 5);
  EXPECT_FALSE(Settings::HasKey("lap0"));
}

TEST_F(GhostTest, PlaysARunBackUpToTenRecordsBeforeItsEnd) {
  // Of records 0 to 99 the last one shown is 91. A run of 5 is shorter than the ten left out, so
  // it stays at record 0.
  for (const auto& [records, last] : std::vector<std::pair<int, float>>{{100, 91}, {5, 0}}) {
    Settings::SetString("run", Run(records));
    const Ref<Node> body = Node::Create("Body");
    const auto ghost = Recorder("run", body);
    ghost->StartPlay();
    // Twice as many frames as the longer run has records, so playback has ended by then.
    RunFrames(200, 0.01);
    EXPECT_EQ(ghost->i, last) << records;
    EXPECT_EQ(body->Position().x, last) << records;
    body->Destroy();
  }
}

TEST_F(GhostTest, NothingPlaysWithoutAStoredRunAndABrokenOneIsReported) {
  const Ref<Node> body = Node::Create("Body");
  const auto ghost = Recorder("none", body);
  ghost->StartPlay();
  RunFrames(20, 0.01);
  EXPECT_EQ(body->Position(), Vec3{});

  // Only the first record is broken and 20 good ones follow, yet the error may be logged just
  // once, since a second would be left over and fail the test.
  Settings::SetString("broken", "1.00 x 0.00 0.00 0.00 0.00 0.00 |" + Run(20));
  // The same ghost is initialised again, with its own wheels, to read from another key.
  ghost->Init(ghost->Wheels, body, "broken");
  ExpectError("no number");
  ghost->StartPlay();
  RunFrames(20, 0.01);
}

class ModulesSettingsTest : public CarModulesTest {
 protected:
  ModulesSettingsTest() {
    engine->MaxSpeed = 350;
    engine->Torque = 36;
    health->MaxHealth = 80;
  }

  Ref<Car2DControllerBase> controller = car->Add<Car2DControllerBase>();
  // The engine is added before the health, and the saved records come in this order.
  Ref<Engine> engine = car->Add<Engine>();
  Ref<Health> health = car->Add<Health>();
};

TEST_F(ModulesSettingsTest, SavesEachModulesSettingsAndLoadsThemIntoAnotherCar) {
  controller->Save("pickup");
  const auto records = FromXml<std::vector<Car2DModulesSettings::SaveCar>>(
      *ReadWholeFile(Car2DModulesSettings::DataFolder() / "pickup.xml"));
  // Two records for three components: the controller itself is not saved.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].type, "Norvane.Car2D.Modules.Engine");
  EXPECT_EQ(records[1].type, "Norvane.Car2D.Modules.Health");
  EXPECT_THAT(records[0].data, testing::HasSubstr("<MaxSpeed>350</MaxSpeed>"));

  const Ref<Node> copy = Node::Create("Copy");
  const auto copyController = copy->Add<Car2DControllerBase>();
  const auto copyHealth = copy->Add<Health>();
  const auto copyPower = copy->Add<Power>();
  ExpectError("select wheels");  // The engine's settings hold no wheels, so its initialisation complains.
  copy->Add<Engine>();
  // Records find their module by type, not by place: this car has its health before its engine,
  // the file the other way round.
  copyController->Load("pickup");
  EXPECT_EQ(copy->Get<Engine>()->MaxSpeed, 350);
  EXPECT_EQ(copyHealth->MaxHealth, 80);
  EXPECT_TRUE(copyHealth->moduleInited());
  EXPECT_FALSE(copyPower->moduleInited()) << "no record names it";

  health->MaxHealth = 95;
  // Saves one module into a file that already exists, and the next line loads that module alone.
  controller->Save(health, "pickup");
  copyController->Load(copyHealth, "pickup");
  EXPECT_EQ(copyHealth->MaxHealth, 95);
}

TEST_F(ModulesSettingsTest, FileNamesStayInTheirFolder) {
  EXPECT_EQ(Car2DModulesSettings::removeFolderNames("a/b/c.xml"), "c.xml");
  EXPECT_EQ(Car2DModulesSettings::removeFolderNames("c.xml"), "c.xml");
  // Such names are refused with an exception, both for saving and for loading, and not cut down to
  // their last part.
  for (const char* name : {"../pickup", "cars/pickup", "", ".."}) {
    EXPECT_THROW(controller->Save(name), Failure) << name;
    EXPECT_THROW(controller->Load(name), Failure) << name;
  }
}

}  // namespace
}  // namespace karvoss
