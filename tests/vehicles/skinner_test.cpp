/*
 * Checks how a car's looks follow its upgrades, weapon, previews and delivery animation, by asking
 * which meshes are shown and with what shader and colour. The fixture prepares the road and places
 * one car without a player or managers, so the tests call the skinner directly. Shown looks a part
 * up by its node name and gives an empty reference if none is shown.
 */
#include "platform/render/mesh_renderer.h"
#include "vehicles/looks/skinner_controller.h"
#include "vehicles/proving_ground.h"

namespace karvoss {
namespace {

class SkinnerTest : public ProvingGround {
 protected:
  SkinnerTest() {
    Prepare();
    skinner = Place("Cars/Player/Car00", 0)->Get<CONSkinnerController>();
  }
  // A shown mesh at or below the node of that name.
  Ref<MeshRenderer> Shown(const std::string& name) const {
    for (const auto& mesh : skinner->node->GetAllInChildren<MeshRenderer>()) {
      // The slashes make the name match a whole step of the path, so a search for Rack1 would not
      // find Rack10. The one added at the end lets the last step match too.
      if ((mesh->node->Path() + "/").find("/" + name + "/") != std::string::npos) return mesh;
    }
    return {};
  }

  Ref<CONSkinnerController> skinner;
};

TEST_F(SkinnerTest, LevelsReplaceOrAddPartsAndRebindTheWheels) {
  // Levels out of range are pulled in: 9 shows Rack4, and -3 shows no tank. Racks and wheels
  // replace the lower level, while motor and armor parts are added to it.
  skinner->SetAllUpgrades(9, 3, 2, -3);
  for (const char* part : {"Rack4", "Wheels3", "Motor1", "Motor3", "Armor1", "Armor2"})
    EXPECT_TRUE(Shown(part)) << part;
  for (const char* part : {"Rack0", "Wheels0", "Motor4", "Armor3", "Tank1"})
    EXPECT_FALSE(Shown(part)) << part;
  // The physics turns the wheels through this list, so it must point at the new set and not at the
  // hidden one.
  EXPECT_EQ(skinner->_vehicle->graphWheels.front(), Shown("Wheels3")->node->Parent());

  skinner->SetWeapon(7);
  // A weapon number beyond the last picks the last, and -1 takes the weapon away.
  EXPECT_EQ(skinner->ActiveWeapon()->name, "Weapon4");
  skinner->SetShowShooter(false);
  EXPECT_FALSE(Shown("Gunner"));
  skinner->SetWeapon(-1);
  EXPECT_FALSE(skinner->ActiveWeapon() || Shown("Weapon4"));
}

TEST_F(SkinnerTest, PartsThatAreGoneAreSkipped) {
  // Leaves three kinds of gap: a destroyed weapon, a destroyed damage part and an empty particle
  // entry. The calls below go through these lists and must pass over them.
  skinner->_weapons.at(1).mainGo->DestroyNow();
  skinner->_damageUp.at(2).changeSkin.front()->DestroyNow();
  skinner->destroyParticleSystems.emplace_back();
  skinner->SetWeapon(2);
  skinner->SetDestroySkinner(false);
  skinner->DisableRocket();
  EXPECT_EQ(skinner->ActiveWeapon()->name, "Weapon2");
  EXPECT_FALSE(Shown("Rack0") || Shown("Rack4"));
}

TEST_F(SkinnerTest, APreviewPulsesUntilItIsFitted) {
  skinner->SetArmorUpgrade(1, true, true);
  const auto plate = Shown("Armor1");
  RunFor(0.3);
  const Color early = plate->GetColor();
  RunFor(0.3);
  // Two samples 0.3 s apart must differ, which shows that the colour is moving and not merely
  // tinted.
  EXPECT_NE(plate->GetColor(), early);
  EXPECT_EQ(plate->CurrentMaterial().shader, Shader::Upgrade);

  // Noted before the fitting animation, which has to bring the part back to exactly this size.
  const Vec3 size = plate->node->LocalScale();
  bool fitted = false;
  skinner->OnUpgradeComplete = {skinner, [&] { fitted = true; }};
  skinner->AnimateUpgrade("Paint", 3);
  skinner->AnimateUpgrade("Armor", 1);
  ASSERT_TRUE(RunUntil([&] { return fitted; }, 2));
  EXPECT_EQ(plate->CurrentMaterial().shader, Shader::Normal);
  EXPECT_EQ(plate->GetColor(), kWhite);
  EXPECT_LT(Distance(plate->node->LocalScale(), size), 1e-5);
}

TEST_F(SkinnerTest, ADeliveryLiftsAndTurnsTheCarAndSparesTaggedMeshes) {
  // Stops the car from driving, so that the animation alone moves it.
  skinner->node->Get<CONPlayerControlls>()->SetEnable(false);
  // The tag has to be set before the delivery begins, because that is when the meshes get the
  // hologram shader.
  Shown("Rack0")->node->tag = "NoGameShader";
  RunFor(2);
  bool delivered = false;
  skinner->SetAllCarNormalWithAnimation({skinner, [&] { delivered = true; }});
  EXPECT_EQ(Shown("Body")->CurrentMaterial().shader, Shader::Hologram);
  EXPECT_EQ(Shown("Rack0")->CurrentMaterial().shader, Shader::Normal);
  RunFor(2.2);
  // A car at rest stands at about 0.78, so the lift is 0.4.
  EXPECT_NEAR(skinner->node->Position().y, 1.18, 0.03);
  EXPECT_GT(std::abs(DeltaAngle(skinner->node->Euler().y, 270)), 45);
  ASSERT_TRUE(RunUntil([&] { return delivered; }));
  // The turn has to end at the yaw it began with, 270.
  EXPECT_NEAR(skinner->node->Euler().y, 270, 0.1);
  for (const auto& mesh : skinner->node->GetAllInChildren<MeshRenderer>()) {
    EXPECT_EQ(mesh->CurrentMaterial().shader, Shader::Normal) << mesh->Path();
  }
}

}  // namespace
}  // namespace karvoss
