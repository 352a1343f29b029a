#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class CONVehicleController;
class MergeMeshes;
class MeshRenderer;
class ParticleSystem;
struct SCRSkinnerSettings;

// What a car looks like: the parts of its four stats' levels, its weapon, and the garage's holograms and
// animations. Meshes tagged "NoGameShader" keep their material throughout.
class CONSkinnerController : public Component {
 public:
  // One level of a stat.
  struct SkinItem {
    std::vector<Ref<Node>> changeSkin;  // Shown at this level only.
    std::vector<Ref<Node>> addSkin;     // Shown from this level on.

    KV_RECORD(SkinItem, changeSkin, addSkin);
  };
  struct WeaponObject {
    Ref<Node> mainGo;
    Ref<Node> skinGo;  // The gunner; optional.

    KV_RECORD(WeaponObject, mainGo, skinGo);
  };
  using Track = std::vector<SkinItem>;

  // The levels and the weapon that are shown.
  int dmg = 0, speed = 0, fuel = 0, armor = 0;
  int weapon = -1;

  Track _damageUp, _speedUp, _healthUp, _fuelUp;
  Ref<Node> _wheelsParent;  // Holds the wheel meshes of all speed levels, each under a pivot.
  Ref<CONVehicleController> _vehicle;
  std::vector<Ref<ParticleSystem>> destroyParticleSystems;
  std::vector<WeaponObject> _weapons;
  std::vector<Ref<MergeMeshes>> mergeMeshes;  // Asked to merge once the car wears the game's shader.
  Callback<> OnUpgradeComplete;

  void SetAllUpgrades(int dmg, int speed, int armor, int fuel);
  // The level is clamped. With `canChange` its parts also become a pulsing preview, or cease to be one.
  void SetDamageUpgrade(int change, bool hologram, bool canChange);
  void SetSpeedUpgrade(int change, bool hologram, bool canChange);
  void SetArmorUpgrade(int change, bool hologram, bool canChange);
  void SetFuelUpgrade(int change, bool hologram, bool canChange);
  void DisableRocket();

  // Clamped; -1 is none.
  void SetWeapon(int skin);
  Ref<Node> ActiveWeapon() const;
  void SetShowShooter(bool show);
  void SetDestroySkinner(bool enable);

  void SetAllCarHolographic(bool set);
  void SetToGameShader();
  // The player's car wears an outline; no other car does, but a target of the player's gun.
  void SetOutlined(bool outlined);
  void Merge();
  bool IsPulsing(Ref<MeshRenderer> mesh) const { return std::ranges::count(hologramMeshes, mesh) > 0; }

  // The purchase: the car rises and turns while its parts become solid.
  void SetAllCarNormalWithAnimation(Callback<> complete);
  bool Animating() const { return animating_; }
  // The key is "Armor", "Fuel", "Damage" or "Speed". Ends with `OnUpgradeComplete`.
  void AnimateUpgrade(std::string_view key, int index);

  void OnFrame() override;

 private:
  using Meshes = std::vector<Ref<MeshRenderer>>;

  static const SCRSkinnerSettings& Settings();
  static Meshes MeshesOf(const SkinItem& level);
  void ShowTrack(const Track& track, int& shown, int level, bool hologram, bool canChange);
  void BindWheels();
  void SetShader(bool set, Ref<MeshRenderer> mesh);
  Meshes BeginWholeCarLook(bool hologram);

  Routine Deliver(Callback<> complete);
  Routine Solidify();
  Routine GrowIn(Meshes meshes);
  Routine FinishUpgrade(Meshes meshes);

  Meshes hologramMeshes;
  Meshes allMeshes;
  bool allMeshesSetHologram = false;
  bool animating_ = false;

  KV_FIELDS(CONSkinnerController, Component, dmg, speed, fuel, armor, weapon, _damageUp, _speedUp, _healthUp,
            _fuelUp, _wheelsParent, _vehicle, destroyParticleSystems, _weapons, mergeMeshes);
};

}  // namespace karvoss
