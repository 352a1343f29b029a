/*
 * Keeps each light in the Running list from OnEnable until OnDisable.
 */
#include "platform/render/light.h"

#include "platform/render/running.h"

namespace karvoss {

KV_REGISTER(Light);

void Light::OnEnable() { Running<Light>::Add(this); }
void Light::OnDisable() { Running<Light>::Remove(this); }

}  // namespace karvoss
