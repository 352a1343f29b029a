/*
 * Holds the two shared instances, each built on first use; a reset empties the global properties.
 */
#include "platform/render/material.h"

namespace karvoss {

ShaderProperties& ShaderProperties::Global() {
  static ShaderProperties global;
  return global;
}

const Material& Material::Plain() {
  static const Material plain;
  return plain;
}

KV_ON_RESET([] { ShaderProperties::Global() = {}; });

}  // namespace karvoss
