#pragma once

#include "core/pools/pool_base.h"

namespace karvoss {

// The level's effects, projectiles and debris. Its stock is `poolList` or, where that is left empty, its
// descendants: each child is an instance, or a holder of instances when its name begins with "_".
class Pool : public PoolBase {
 public:
  // A value's name is the name of its instances.
  KV_NESTED_ENUM(eTypePool, None, Bullet, Missile_1, Boom_Enemy_Dcr, Boom_Rocket_Dcr, Ololololololo,
                 RocketSmoke_1, Bike_OBS, Carriage_OBS, Jeep_OBS, Passenger_Obs, Car_5_OBS, Shoot_Scrap_Dcr,
                 Health_Booster_Reward, Rocket_Booster_Reward, Oil_Booster_Reward, Wheel_Scrap_Obs,
                 LowHP_Scrap_Obs, Box_Scrap_Obs, Boom_Box_dcr, Boom_Mine_dcr, rust1_car_pool, Granade, Bomb,
                 Baggy_Scrap_Obs, Missile_2, Missile_3, Missile_4, Missile_5, Shoot_Spark_1, Shoot_Spark_2,
                 Shoot_Spark_3, Shoot_Spark_4, Sleeve, boom_big_dcr, boom_boom_dcr, boom_barrel_dcr,
                 boom_box_dcr_1, Health_Booster_On, Rocket_Booster_On, Oil_Booster_On, Car_6_OBS, Bomb_enemy,
                 Truck_OBS, Tank_OBS, Bullet_shot, Bullet_shotgun, Car_7_OBS, Ram_efc, boom_missile_dcr_1,
                 boom_start_dcr, Car_8_OBS, boom_car_dcr, boom_kamikaze_dcr, Boom_Mine_Ttutorial_dcr,
                 Car_9_scrap, Dump_Explosion_Dcr, shot_granate_dcr, RocketSmoke_2, RocketSmoke_3,
                 RocketSmoke_4, RocketSmoke_5, boom_missile_dcr_2, boom_missile_dcr_3, boom_missile_dcr_4,
                 boom_missile_dcr_5, Wheel_Fire_Obs, Helm_Scrap_Obs, Ghost_Scrap_Obs, Missile_Halloween,
                 Granade_Snow, boom_barrel_nuke, boom_car_nuke, Passenger_nuke_scrap, Jeep_nuke_scrap,
                 Boss_nuke_scrap, Player_nuke_scrap);

  // Empty when the scene has none.
  static Ref<Pool> instance();

  // These give nothing when there is no pool or no such name in it.
  static Ref<Node> Element(Vec3 position, eTypePool type) { return Element(position, EnumName(type)); }
  static Ref<Node> Element(Vec3 position, std::string_view type);
  static Ref<Node> RocketMissile(int type, Vec3 position);

  // For templates that have no pool name: a copy that is switched off, or else a new one, as it was made.
  Ref<Node> GetInstantiated(Ref<Node> source);

  void OnStart() override;

 private:
  void ListChildren();

  std::map<ObjectId, std::vector<Ref<Node>>> InstantiatedValues;
};

}  // namespace karvoss
