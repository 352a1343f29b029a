#pragma once

#include <optional>

#include "core/helpers/find.h"
#include "platform/reflect/fields.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

namespace KVRewards {

struct Reward {
  std::string TypeReward;  // A kind of the catalogue, such as "Money".
  Asset<Texture> Image;
  int StartValues =
      0;  // The box step, from 1, at which a mission shows it; 0 in all of them means at random.
  int Suma = 0;
  KV_RECORD(Reward, TypeReward, Image, StartValues, Suma);
};

// The catalogue of reward kinds and their pictures.
struct RewardType {
  Found<const Reward> FindReward(std::string_view type) const;

  std::vector<Reward> RewardList;
  KV_RECORD(RewardType, RewardList);
};

// The index of the car that a kind of reward gives blueprints for; nothing for the other kinds. The
// tournament's car is not among them: only its own result window gives its blueprints.
std::optional<int> CarOfBlueprint(std::string_view type);

}  // namespace KVRewards
}  // namespace karvoss
