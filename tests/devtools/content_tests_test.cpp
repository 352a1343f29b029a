/*
 * Tests how the text browser looks for a similar key when one has no text, and how it limits its
 * step through the missions. SetText and SetHeaderName take the key by reference and may replace
 * it. The tests therefore look at the returned text, at the key afterwards and at the messages
 * that the fixture collects.
 */
#include "core/config/tasks_relations.h"
#include "devtools/content_tests/text_tests.h"
#include "platform/resources/resources.h"
#include "platform/text/languages.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

class ContentTestsTest : public SceneTest {
 protected:
  bool Logged(std::string_view line) const { return std::ranges::find(log, line) != log.end(); }

  // Declared before the listener that writes into it: members are destroyed in reverse order, so
  // the list outlives the callback.
  std::vector<std::string> log;
  LogListener listener{[this](const LogEntry& entry) { log.push_back(entry.message); }};
};

TEST_F(ContentTestsTest, AKeyWithoutATextIsReplacedByOneThatLooksLikeIt) {
  const std::vector<std::string> keys = Languages::Keys();
  // Eight characters at least, because shorter keys are not cut for the search; the seven of
  // "qqqqzzz" below find nothing.
  const auto known = std::ranges::find_if(keys, [](const std::string& key) { return key.size() >= 8; });
  ASSERT_NE(known, keys.end());
  std::string same = *known;
  EXPECT_EQ(TestLocalizationDialogues::SetText(same, true), Languages::Text(*known));

  std::string wanted = *known + "_gone";
  // The first call answers ERROR even when it finds a similar key. It only puts that key into the
  // variable, and the next call gives its text.
  EXPECT_EQ(TestLocalizationDialogues::SetText(wanted, true), "ERROR");
  ASSERT_TRUE(Languages::Has(wanted)) << wanted;
  EXPECT_EQ(TestLocalizationDialogues::SetText(wanted, true), Languages::Text(wanted)) << "the second visit";

  std::string kept = *known + "_gone";
  EXPECT_EQ(TestLocalizationDialogues::SetText(kept, false), "ERROR");
  EXPECT_EQ(kept, *known + "_gone");
}

TEST_F(ContentTestsTest, KeysTooShortToCutFindNothing) {
  std::string shortKey = "qqqqzzz";
  EXPECT_EQ(TestLocalizationDialogues::SetText(shortKey, true), "ERROR");
  EXPECT_EQ(shortKey, "qqqqzzz");
  EXPECT_TRUE(Logged("WTF"));

  // Without this the message of the first half would satisfy the last check.
  log.clear();
  std::string header = "q";
  EXPECT_EQ(TestLocalizationDialogues::SetHeaderName(header), "ERROR");
  EXPECT_EQ(header, "q");
  EXPECT_TRUE(Logged("WTF"));
}

TEST_F(ContentTestsTest, TheBrowserStaysWithinTheTable) {
  const auto table = Resources::Load<SCRTasksRelations>(TestLocalizationDialogues::kMissions);
  const Ref<TestLocalizationDialogues> browser =
      Build(R"({"TestLocalizationDialogues": {}})")->Get<TestLocalizationDialogues>();
  RunFrames(1);
  browser->SetStep(-3);
  EXPECT_EQ(browser->step, 0);
  browser->SetStep(100000);
  EXPECT_EQ(browser->step, std::ssize(table->tasks) - 1);
}

}  // namespace
}  // namespace karvoss
