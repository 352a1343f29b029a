/*
 * Registers two marker components that have no behaviour of their own.
 */
#include "mission/scenery/markers.h"

namespace karvoss {

KV_REGISTER(DisableObjectGarageCar, ObjectInXmlActive);

}  // namespace karvoss
