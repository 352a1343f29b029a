/*
 * Registers the base type of the modules; its behaviour is inline in the header.
 */
#include "vehicles/car2d/module_base.h"

namespace karvoss::Norvane::Car2D {

KV_REGISTER(Car2DModuleBase);

}  // namespace karvoss::Norvane::Car2D
