/*
 * Applies the registered rules to the content. Run loads everything, hands the tree of each
 * template and scene to the tree rules, and calls the whole-content rules last.
 */
#include "platform/resources/content_checks.h"

#include "platform/resources/resources.h"
#include "platform/scene/format/plan_builder.h"
#include "platform/scene/templates.h"

namespace karvoss {
namespace {

struct Rules {
  std::vector<void (*)()> whole;
  std::vector<void (*)(Ref<Node>, const std::string&)> trees;
};

// A local static, so rules can register from static initializers in any file, whatever their
// order.
Rules& AllRules() {
  static Rules rules;
  return rules;
}

void CheckTree(Ref<Node> root, const std::string& file) {
  if (!root) return;
  for (const auto rule : AllRules().trees) Guarded(&*root, [&] { rule(root, file); });
}

void CheckScene(const std::string& path) {
  std::optional<NodePlan> plan = PlanScene(path);
  if (!plan) return;
  PlanBuilder builder;
  const Ref<Node> root = builder.AddTree(*plan);
  builder.ReadFields().FinishAsTemplate();
  // "town/Market" names the root "Market"; without a slash, npos + 1 wraps to 0 and the whole path
  // stays.
  root->name = path.substr(path.rfind('/') + 1);
  CheckTree(root, path + std::string(kSceneExtension));
  root->DestroyNow();
}

}  // namespace

bool ContentChecks::Add(void (*rule)()) {
  AllRules().whole.push_back(rule);
  return true;
}

bool ContentChecks::Add(void (*rule)(Ref<Node>, const std::string&)) {
  AllRules().trees.push_back(rule);
  return true;
}

void ContentChecks::Run() {
  Resources::LoadEverything();
  for (const std::string& path : Resources::List("", kTemplateExtension)) {
    if (!IsFragment(path)) CheckTree(Templates::Load(path), path + std::string(kTemplateExtension));
  }
  for (const std::string& path : Resources::List("", kSceneExtension)) CheckScene(path);
  for (const auto rule : AllRules().whole) Guarded(nullptr, rule);
}

}  // namespace karvoss
