/*
 * Bakes a small folder of recipes in a temporary place, with a baker that merely copies a file.
 * Each test starts from a finished bake, changes a recipe, an input, an output or the tool's
 * fingerprint, and bakes again. It then looks at which recipes were redone, which files exist and
 * which errors were reported.
 */
#include "bake/bakery.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include "bake/baker.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Copies the file that the recipe names to the place that it names.
void BakeCopy(BakeJob& job) {
  // Reading and writing go through the job, which lets the bakery tie a recipe to the files it
  // used and made.
  const Json recipe = job.Recipe();
  job.Write(recipe.At("to").AsString(), job.ReadText(recipe.At("from").AsString()));
}
KV_BAKER("copies", BakeCopy);

class BakeryTest : public testing::Test {
 protected:
  // Files with a leading underscore can be read by recipes but are not baked themselves, hence
  // only two results.
  BakeryTest() {
    Put("copies/_shared.json", "first");
    Put("copies/_other.json", "other");
    Put("copies/a.json", R"({"from": "copies/_shared.json", "to": "Out/a.txt"})");
    Put("copies/b.json", R"({"from": "copies/_other.json", "to": "b.txt"})");
    EXPECT_THAT(BakeAll(order_).baked, ElementsAre("copies/a.json", "copies/b.json"));
  }
  ~BakeryTest() override { std::filesystem::remove_all(root_); }

  void Put(const std::string& path, std::string_view text) {
    WriteFileAtomically(order_.recipesFolder / path, text);
  }
  std::optional<std::string> Output(const std::string& path) {
    return ReadWholeFile(order_.outputFolder / path);
  }

  // mkdtemp writes the name into the buffer it is given. The temporary string lives until the path
  // has copied it. `order_` is built from this member and must stay below it.
  std::filesystem::path root_ = mkdtemp((testing::TempDir() + "karvoss-bake-XXXXXX").data());
  BakeOrder order_{root_ / "recipes", root_ / "baked", "one"};
};

TEST_F(BakeryTest, RedoesOnlyWhatChanged) {
  EXPECT_THAT(BakeAll(order_).baked, IsEmpty());

  Put("copies/_shared.json", "second");
  EXPECT_THAT(BakeAll(order_).baked, ElementsAre("copies/a.json"));
  EXPECT_EQ(Output("Out/a.txt"), "second");

  std::filesystem::remove(order_.outputFolder / "b.txt");
  EXPECT_THAT(BakeAll(order_).baked, ElementsAre("copies/b.json"));

  order_.toolFingerprint = "two";
  EXPECT_EQ(BakeAll(order_).baked.size(), 2u);
}

TEST_F(BakeryTest, RemovesWhatNoRecipeMakesButKeepsWhatMovedToAnother) {
  std::filesystem::remove(order_.recipesFolder / "copies/a.json");
  // Takes over the output of the recipe just removed. Clearing up after a.json must spare that
  // file, while b.txt, which nothing makes any more, goes.
  Put("copies/b.json", R"({"from": "copies/_other.json", "to": "Out/a.txt"})");
  EXPECT_THAT(BakeAll(order_).errors, IsEmpty());
  EXPECT_EQ(Output("Out/a.txt"), "other");
  EXPECT_FALSE(Output("b.txt"));
}

TEST_F(BakeryTest, ReportsAFaultyRecipeByNameUntilItIsMended) {
  const std::pair<const char*, const char*> faults[] = {
      {"{", "line 1"},
      {R"({"from": "nowhere", "to": "c"})", "cannot read nowhere"},
      {R"({"from": "copies/_other.json", "to": "../c"})", "outside"},
      {R"({"from": "copies/_shared.json", "to": "b.txt"})", "also made by copies/b.json"},
  };
  for (const auto& [recipe, message] : faults) {
    Put("copies/c.json", recipe);
    // Nothing changes before the second run; a failed recipe must not pass for up to date.
    for (int run = 0; run < 2; ++run) {
      EXPECT_THAT(BakeAll(order_).errors, ElementsAre(AllOf(HasSubstr("copies/c.json"), HasSubstr(message))));
    }
  }
  std::filesystem::remove(order_.recipesFolder / "copies/c.json");
  EXPECT_THAT(BakeAll(order_).errors, IsEmpty());
  // The recipe that also claimed b.txt must not have overwritten it.
  EXPECT_EQ(Output("b.txt"), "other");
}

}  // namespace
}  // namespace karvoss
