/*
 * Enters each renderer in the running list while it is enabled.
 */
#include "platform/render/renderer.h"

#include "platform/render/running.h"

namespace karvoss {

KV_REGISTER(Renderer);

void Renderer::OnEnable() { Running<Renderer>::Add(this); }
void Renderer::OnDisable() { Running<Renderer>::Remove(this); }

}  // namespace karvoss
