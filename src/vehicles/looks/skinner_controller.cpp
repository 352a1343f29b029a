/*
 * Switches a car's parts on and off by upgrade level and changes the shaders of its meshes. The
 * four stat setters share `ShowTrack`, which shows the parts and can make them a preview that
 * `OnFrame` pulses. Changes to the whole car go through `BeginWholeCarLook`, which ends the single
 * previews first. The purchase and upgrade animations are routines built on these steps; they
 * report their end through a callback.
 */
#include "vehicles/looks/skinner_controller.h"

#include "core/config/config_loader.h"
#include "core/config/scr_skinner_settings.h"
#include "mission/unwired/merge_meshes.h"
#include "platform/particles/particle_system.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/over_time.h"
#include "vehicles/driving/vehicle_controller.h"

namespace karvoss {
namespace {

constexpr float kWholeCarRim = 0.7f;
constexpr float kLiftHeight = 0.4f;
constexpr float kLiftSeconds = 0.5f;
// Makes the spin last a tenth longer than the planned time for all meshes, because the mesh
// routine runs beside it and is not awaited.
constexpr float kSpinTimeMargin = 1.1f;
constexpr float kSecondsToLand = 0.3f;
constexpr float kPauseAfterUpgrade = 0.5f;  // Seconds of real time.

bool KeepsItsMaterial(const Ref<MeshRenderer>& mesh) { return mesh->node->tag == "NoGameShader"; }

// Empty entries are skipped, so a list of parts may have gaps.
void Show(const std::vector<Ref<Node>>& parts, bool shown) {
  for (const Ref<Node>& part : parts) {
    if (part) part->SetActive(shown);
  }
}

// Works on the mesh's own material, so other users of the shared one keep their look.
Material& Dress(MeshRenderer& mesh, Shader shader, Color color) {
  Material& material = mesh.OwnMaterial();
  material.shader = shader;
  material.color = color;
  return material;
}

}  // namespace

KV_REGISTER(CONSkinnerController);

const SCRSkinnerSettings& CONSkinnerController::Settings() { return *ConfigLoader::SkinnerConfig(); }

// Shows all four levels as solid parts, which also ends a preview on the levels shown.
void CONSkinnerController::SetAllUpgrades(int damageLevel, int speedLevel, int armorLevel, int fuelLevel) {
  SetDamageUpgrade(damageLevel, false, true);
  SetSpeedUpgrade(speedLevel, false, true);
  SetArmorUpgrade(armorLevel, false, true);
  SetFuelUpgrade(fuelLevel, false, true);
}

void CONSkinnerController::SetDamageUpgrade(int change, bool hologram, bool canChange) {
  ShowTrack(_damageUp, dmg, change, hologram, canChange);
}

void CONSkinnerController::SetSpeedUpgrade(int change, bool hologram, bool canChange) {
  ShowTrack(_speedUp, speed, change, hologram, canChange);
  // Comes after the parts are switched, because the wheels must be looked up among those of the
  // level now shown.
  if (!_speedUp.empty()) BindWheels();
}

void CONSkinnerController::SetArmorUpgrade(int change, bool hologram, bool canChange) {
  ShowTrack(_healthUp, armor, change, hologram, canChange);
}

void CONSkinnerController::SetFuelUpgrade(int change, bool hologram, bool canChange) {
  ShowTrack(_fuelUp, fuel, change, hologram, canChange);
}

void CONSkinnerController::ShowTrack(const Track& track, int& shown, int level, bool hologram,
                                     bool canChange) {
  // A stat without levels keeps its stored value, whatever level is asked for.
  if (track.empty()) return;
  const int levels = static_cast<int>(track.size());
  // With four levels, a request for 7 stores 3. The stored level changes even when `canChange` is
  // false.
  shown = Clamp(level, 0, levels - 1);
  for (int k = 0; k < levels; ++k) {
    // At level 2 this shows the replaced parts of level 2 alone, and the added parts of levels 0,
    // 1 and 2.
    Show(track[k].changeSkin, k == shown);
    Show(track[k].addSkin, k <= shown);
  }
  if (!canChange) return;
  // Only the parts of the shown level change their look; added parts of lower levels stay visible
  // as they are.
  for (const Ref<MeshRenderer>& mesh : MeshesOf(track[shown])) SetShader(hologram, mesh);
}

CONSkinnerController::Meshes CONSkinnerController::MeshesOf(const SkinItem& level) {
  Meshes meshes;
  for (const auto* parts : {&level.addSkin, &level.changeSkin}) {
    for (const Ref<Node>& part : *parts) {
      if (part) std::ranges::copy(part->GetAllInChildren<MeshRenderer>(), std::back_inserter(meshes));
    }
  }
  return meshes;
}

void CONSkinnerController::BindWheels() {
  if (!_wheelsParent || !_vehicle) return;
  const Meshes tyres = _wheelsParent->GetAllInChildren<MeshRenderer>();
  // Pairs meshes and wheels by index and stops at the shorter list, so their order must match. It
  // binds the pivot above each mesh, not the mesh itself.
  for (size_t i = 0; i < tyres.size() && i < _vehicle->graphWheels.size(); ++i) {
    _vehicle->graphWheels[i] = tyres[i]->node->Parent();
  }
}

// Asking again for a mesh that is a preview already stops its pulse and leaves its look.
void CONSkinnerController::SetShader(bool set, Ref<MeshRenderer> mesh) {
  // Removal doubles as the test. Switching a preview off therefore always takes the mesh off the
  // list, and a new preview cannot enter it twice.
  const bool wasPulsing = std::erase(hologramMeshes, mesh) > 0;
  if ((set && wasPulsing) || KeepsItsMaterial(mesh)) return;
  if (set) hologramMeshes.push_back(mesh);
  const SCRSkinnerSettings& look = Settings();
  Dress(*mesh, set ? look.upgradeShader : look.normalShader, set ? look.hologramColor : kWhite)
      .SetColor("_ShadowColor", look.colorShadow);
}

void CONSkinnerController::OnFrame() {
  // A hologram of the whole car keeps a steady look, so nothing pulses then.
  if (allMeshesSetHologram || hologramMeshes.empty()) return;
  const SCRSkinnerSettings& look = Settings();
  // Swings between 0 and 1 and repeats every pi / rate seconds: a rate of 2 gives about 1.57.
  // Gloss and colour have separate rates and drift against each other.
  const auto pulse = [](float rate) { return std::abs(std::sin(Time::Now() * rate)); };
  for (const Ref<MeshRenderer>& mesh : hologramMeshes) {
    mesh->OwnMaterial().SetFloat("_Glossiness", Lerp(look.minFernel, look.maxFernel, pulse(look.time)));
    mesh->SetColor(Lerp(look.hologramColor, look.hologramColor1, pulse(look.timeAll)));
  }
}

void CONSkinnerController::DisableRocket() {
  for (const SkinItem& level : _damageUp) {
    // Acts on the parent of the level's first replaced part, because `ShowTrack` switches the
    // parts themselves on and off.
    const Ref<Node> mount =
        level.changeSkin.empty() || !level.changeSkin.front() ? nullptr : level.changeSkin.front()->Parent();
    if (mount) mount->SetActive(false);
  }
}

void CONSkinnerController::SetWeapon(int skin) {
  if (_weapons.empty()) return;
  const int count = static_cast<int>(_weapons.size());
  // With three weapons, 5 becomes 2 and -5 becomes -1, which matches no index and so hides them
  // all.
  weapon = Clamp(skin, -1, count - 1);
  for (int i = 0; i < count; ++i) Show({_weapons[i].mainGo}, i == weapon);
}

Ref<Node> CONSkinnerController::ActiveWeapon() const {
  // `weapon` is a public field and can be set without the clamp in `SetWeapon`, hence the range
  // test.
  return weapon >= 0 && weapon < std::ssize(_weapons) ? _weapons[weapon].mainGo : nullptr;
}

void CONSkinnerController::SetShowShooter(bool show) {
  // A non-empty active weapon also proves that the index below is valid.
  if (ActiveWeapon()) Show({_weapons[weapon].skinGo}, show);
}

void CONSkinnerController::SetDestroySkinner(bool enable) {
  for (const Ref<ParticleSystem>& effect : destroyParticleSystems) {
    if (effect) effect->node->SetActive(enable);
  }
}

// Returns the meshes that take the look.
CONSkinnerController::Meshes CONSkinnerController::BeginWholeCarLook(bool hologram) {
  // Keeps the full list, including meshes that hold on to their material; only the returned copy
  // leaves those out. `Deliver` uses the size of the full list.
  allMeshes = node->GetAllInChildren<MeshRenderer>();
  allMeshesSetHologram = hologram;
  // Single previews end here; otherwise `OnFrame` would go on recolouring meshes that now have the
  // look of the whole car.
  hologramMeshes.clear();
  Meshes changing = allMeshes;
  std::erase_if(changing, KeepsItsMaterial);
  return changing;
}

void CONSkinnerController::SetAllCarHolographic(bool set) {
  const SCRSkinnerSettings& look = Settings();
  for (const Ref<MeshRenderer>& mesh : BeginWholeCarLook(set)) {
    Material& material = Dress(*mesh, set ? look.golographicShader : look.normalShader, kWhite);
    material.SetColor("_ShadowColor", look.colorShadow);
    if (set) material.SetFloat("_Glossiness", kWholeCarRim);
  }
}

void CONSkinnerController::SetToGameShader() {
  const SCRSkinnerSettings& look = Settings();
  // Set globally, not per material, so it reaches every shader that reads this name.
  ShaderProperties::Global().SetTexture("_MatCap", look.MatCapTexture);
  for (const Ref<MeshRenderer>& mesh : BeginWholeCarLook(false)) {
    Material& material = Dress(*mesh, look.gameShader, kWhite);
    material.SetKeyword("USE_NORMAL", true);
  }
  Merge();
}

// The line that tells the player's car from every other, which shows through whatever drives in front of it.
// A car that has not taken the game's look, such as one stolen in a mission, draws its meshes in the plain
// material, and takes a copy of it to wear the line; a mesh without a material has no line to take off.
void CONSkinnerController::SetOutlined(bool outlined) {
  const SCRSkinnerSettings& look = Settings();
  // Includes hidden meshes, so that parts of levels not shown yet have the right outline when they
  // appear.
  for (const Ref<MeshRenderer>& mesh : node->GetAllInChildren<MeshRenderer>(Hidden::Include)) {
    if (KeepsItsMaterial(mesh) || (!outlined && !mesh->material)) continue;
    Material& material = mesh->OwnMaterial();
    // A width of 0 in the settings turns the line off even for an outlined car.
    material.SetKeyword("USE_OUTLINE", outlined && look.outlineWidth > 0);
    material.SetKeyword("OUTLINE_THROUGH", outlined);
    material.SetColor("_OutlineColor", look.outlineColor);
    material.SetFloat("_OutlineWidth", look.outlineWidth);
  }
}

void CONSkinnerController::Merge() {
  for (const Ref<MergeMeshes>& merger : mergeMeshes) {
    if (merger) merger->Merge();
  }
}

void CONSkinnerController::SetAllCarNormalWithAnimation(Callback<> complete) {
  // The delivery starts from a complete hologram, which `Solidify` then replaces mesh by mesh.
  SetAllCarHolographic(true);
  Start(Deliver(std::move(complete)));
}

Routine CONSkinnerController::Deliver(Callback<> complete) {
  const SCRSkinnerSettings& look = Settings();
  const Ref<RigidBody> body = node->Get<RigidBody>();
  // Kinematic for the lift and the spin, so that physics does not pull against the positions set
  // here.
  animating_ = body->isKinematic = true;
  const Vec3 parked = node->Position();
  co_await OverTime(kLiftSeconds,
                    [this, parked](float t) { node->SetPosition(parked + kUp * (kLiftHeight * t)); });

  // Started, not awaited, so the meshes turn solid while the car spins.
  Start(Solidify());
  const Vec3 facing = node->Euler();
  // For 10 meshes at 0.2 seconds of growth and 0.1 of delay: 0.3 * 10 * 1.1 = 3.3 seconds. Meshes
  // that keep their material are counted too, though `Solidify` passes them by.
  const float seconds =
      (look.timeToNormal + look.settingDelay) * static_cast<float>(allMeshes.size()) * kSpinTimeMargin;
  co_await OverTime(seconds, [this, facing](float t) {
    // Turns from the stored heading, not the current one, so the angles do not add up from frame
    // to frame: a curve value of 0.25 is 90 degrees on from the start.
    node->SetEuler(facing + kUp * (360 * Clamp01(Settings().animBehaviour.Evaluate(t))));
  });

  // Physics takes over again and lets the car drop. `Animating` is already false during the short
  // wait before the callback.
  animating_ = body->isKinematic = false;
  co_await Seconds(kSecondsToLand);
  complete();
}

Routine CONSkinnerController::Solidify() {
  for (const Ref<MeshRenderer>& mesh : BeginWholeCarLook(false)) {
    mesh->OwnMaterial().shader = Settings().normalShader;
    // Awaited, so one mesh is finished before the next begins.
    co_await GrowIn(Meshes(1, mesh));
    co_await Seconds(Settings().settingDelay);
  }
}

// From the hologram's colour and a little too large, to their own.
Routine CONSkinnerController::GrowIn(Meshes meshes) {
  // Each step multiplies the original scale; reading the scale anew every frame would compound the
  // factor.
  std::vector<Vec3> scales;
  for (const Ref<MeshRenderer>& mesh : meshes) scales.push_back(mesh->node->LocalScale());
  // The references stay valid because `meshes`, taken by value, and `scales` live in this routine
  // while it waits.
  co_await OverTime(Settings().timeToNormal, [&](float t) {
    for (size_t i = 0; i < meshes.size(); ++i) {
      if (!KeepsItsMaterial(meshes[i])) meshes[i]->SetColor(Lerp(Settings().hologramColor, kWhite, t));
      // With a start scale of 1.2, a mesh is 1.1 times its own size halfway and exactly its own
      // size at the end. Meshes that keep their material grow too, but are not recoloured.
      meshes[i]->node->SetLocalScale(scales[i] * Lerp(Settings().startScale, 1.f, t));
    }
  });
}

void CONSkinnerController::AnimateUpgrade(std::string_view key, int index) {
  // `shown` is a reference, so after the setter has run it holds the new, clamped level, and the
  // meshes that grow are those of that level.
  const auto fit = [&](auto show, const Track& track, const int& shown) {
    (this->*show)(index, false, true);
    // A stat without levels animates nothing but still waits and reports completion. A key that
    // matches none of the four starts nothing and reports nothing.
    Start(FinishUpgrade(track.empty() ? Meshes{} : MeshesOf(track[shown])));
  };
  if (key == "Armor") fit(&CONSkinnerController::SetArmorUpgrade, _healthUp, armor);
  if (key == "Fuel") fit(&CONSkinnerController::SetFuelUpgrade, _fuelUp, fuel);
  if (key == "Damage") fit(&CONSkinnerController::SetDamageUpgrade, _damageUp, dmg);
  if (key == "Speed") fit(&CONSkinnerController::SetSpeedUpgrade, _speedUp, speed);
}

Routine CONSkinnerController::FinishUpgrade(Meshes meshes) {
  co_await GrowIn(std::move(meshes));
  co_await RealSeconds(kPauseAfterUpgrade);
  OnUpgradeComplete();
}

}  // namespace karvoss
