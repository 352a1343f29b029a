#include "mission_ui/common/mission_shop.h"

namespace karvoss {

KV_REGISTER(MissionShop);

}  // namespace karvoss
