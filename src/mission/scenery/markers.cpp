#include "mission/scenery/markers.h"

namespace karvoss {

KV_REGISTER(DisableObjectGarageCar, ObjectIsUse, RendererRenderOrder, ObjectInXmlActive);

}  // namespace karvoss
