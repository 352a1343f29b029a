/*
 * Keeps a rectangle's right anchor at the value's share of the track: 30 between 10 and 50 gives
 * 0.5.
 */
#include "garage/widgets/stat_border.h"

#include "platform/ui/ui_rect.h"

namespace karvoss {

KV_REGISTER(StatBorder);

void StatBorder::Arrange() { reach->SetAnchor({{0, 0}, {InverseLerp(minimum, maximum, Value()), 1}}); }

}  // namespace karvoss
