#pragma once

#include "core/config/day_mission_tables.h"
#include "garage/shop/scr_shop_magazine.h"

namespace karvoss {

// What is given in place of a blueprint of cars 1 to 4, once that car has all it needs.
struct SCRSubstituteBluePrint {
  struct Substituted {
    std::string NeedType;
    std::string typeSubstrite;
    int value = 0;
    KV_RECORD(Substituted, NeedType, typeSubstrite, value);
  };

  static bool NeedChangeType(std::string_view type);
  // False, with the outputs untouched, when the reward is to be given as it is.
  bool GetTypes(std::string_view type, std::string& typeSubstitute, int& value) const;
  bool GetTypes(SCRDailyMission::eTypeReward type, SCRDailyMission::eTypeReward& typeSubstitute,
                int& value) const;
  static SCRDailyMission::eTypeReward SubstitudeReward(std::string_view type);
  // The name of the reward kind; empty for those that take no part in substitution.
  static std::string ConverToStringType(SCRDailyMission::eTypeReward type);
  static std::string ConverToStringType(SCRShopMagazine::eTypeShopBuy type);

  std::vector<Substituted> subtrites;
  KV_RECORD(SCRSubstituteBluePrint, subtrites);
};

}  // namespace karvoss
