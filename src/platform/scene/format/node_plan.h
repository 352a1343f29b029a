// The first half of loading a scene or template: templates, parameters, repeats and edits are worked out,
// leaving a plain tree.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace karvoss {

constexpr std::string_view kSceneExtension = ".scene.json";
constexpr std::string_view kTemplateExtension = ".template.json";

struct NodePlan {
  std::string name;
  std::string file;               // The last one to say something about this node.
  Json members = Json::Object{};  // Pose, switches and components.
  std::vector<NodePlan> children;
};

// Nothing when the file is missing, or malformed; the latter is logged. A scene's trees are the children.
std::optional<NodePlan> PlanScene(std::string_view path);
std::optional<NodePlan> PlanTemplate(std::string_view path);
// Throws when the description is malformed.
NodePlan PlanNode(const Json& description);

// Whether the template refers to nodes around it, and so can only be built as a part of something else.
bool IsFragment(std::string_view templatePath);

}  // namespace karvoss
