#pragma once

#include <functional>
#include <string>

#include "platform/json/json.h"
#include "platform/render/mesh.h"

namespace karvoss {

// Gives the model that another one includes by path, or throws.
using ModelSource = std::function<Json(const std::string& path)>;

// Whether it has the member that makes a solid.
bool IsModel(const Json& json);

// Merges the solids of a model (docs/rendering.md) into one mesh. A failure names the solid.
MeshData BuildModel(const Json& model, const ModelSource& source);

}  // namespace karvoss
