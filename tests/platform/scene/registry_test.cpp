#include <gtest/gtest.h>

#include "platform/scene/component.h"

namespace karvoss {

// What the content check asks of the registry: which classes content named, which code adds, and which derive
// from which.
class RegistryNamed : public Component {};
class RegistryAdded : public Component {};
class RegistryIdle : public Component {};
class RegistryDerived : public RegistryNamed {};

KV_REGISTER(RegistryNamed, RegistryAdded, RegistryIdle, RegistryDerived);

namespace {

// Never runs: that the call is in the code is what counts.
[[maybe_unused]] void AddsInCode(Node& node) { node.Add<RegistryAdded>(); }

bool Holds(const std::vector<const ComponentClass*>& classes, const ComponentClass& type) {
  return std::ranges::find(classes, &type) != classes.end();
}

TEST(Registry, KnowsWhatContentNamedAndWhatCodeAdds) {
  ComponentRegistry::Get("RegistryNamed");
  EXPECT_TRUE(Holds(ComponentRegistry::Named(), ClassOf<RegistryNamed>()));
  EXPECT_FALSE(Holds(ComponentRegistry::Named(), ClassOf<RegistryIdle>()));
  EXPECT_TRUE(Holds(ComponentRegistry::AddedInCode(), ClassOf<RegistryAdded>()));
  EXPECT_FALSE(Holds(ComponentRegistry::AddedInCode(), ClassOf<RegistryIdle>()));
  EXPECT_TRUE(Holds(ComponentRegistry::All(), ClassOf<RegistryIdle>()));
}

TEST(Registry, TellsAClassFromItsBases) {
  EXPECT_TRUE(ClassOf<RegistryDerived>().IsKindOf(ClassOf<RegistryNamed>()));
  EXPECT_TRUE(ClassOf<RegistryDerived>().IsKindOf(ClassOf<Component>()));
  EXPECT_TRUE(ClassOf<RegistryNamed>().IsKindOf(ClassOf<RegistryNamed>()));
  EXPECT_FALSE(ClassOf<RegistryNamed>().IsKindOf(ClassOf<RegistryDerived>()));
  EXPECT_FALSE(ClassOf<RegistryAdded>().IsKindOf(ClassOf<RegistryNamed>()));
}

}  // namespace
}  // namespace karvoss
