/*
 * Builds a splash with two marks once for each of three languages and checks which mark is left
 * active. The fixture writes its language table before the test body runs. Each pass then saves a
 * code, refreshes the localization manager and builds the scene, in that order.
 */
#include "core/core_test.h"

#include "core/text/man_localization_manager.h"
#include "platform/text/languages.h"

namespace karvoss {
namespace {

class SplashTest : public CoreTest {
 protected:
  SplashTest() {
    WriteContent("Languages.json", R"([{"code": "en-US", "englishName": "English", "nativeName": "English"},
                                       {"code": "ja", "englishName": "Japanese", "nativeName": "Nihongo"},
                                       {"code": "ja-JP", "englishName": "Japanese in Japan", "nativeName": "Nihongo"}])");
    // These codes repeat those of the table above, so that each listed language has a folder with
    // one text.
    for (const char* code : {"en-US", "ja", "ja-JP"})
      WriteContent(fmt::format("Languages/{}/words.json", code), R"({"word": "word"})");
  }
};

// Only the one code picks the Japanese mark; exactly one of the two shows.
TEST_F(SplashTest, TheJapaneseMarkIsForJapaneseOfJapanOnly) {
  for (const auto& [code, japanese] : {std::pair{"en-US", false}, {"ja", false}, {"ja-JP", true}}) {
    MANLocalizationManager::SaveLanguageCode(code);
    MANLocalizationManager::Instance()->Refresh();
    // MarkJa starts switched off, so en-US and ja already begin in the expected state; only ja-JP
    // needs both nodes switched.
    const Ref<Node> splash = Build(R"({"JapanLogoController": {"standartLogo": "Mark", "japanLogo": "MarkJa"},
                                       "children": [{"name": "Mark"}, {"name": "MarkJa", "active": false}]})");
    EXPECT_EQ(splash->FindChild("MarkJa")->IsActive(), japanese) << code;
    EXPECT_EQ(splash->FindChild("Mark")->IsActive(), !japanese) << code;
  }
}

}  // namespace
}  // namespace karvoss
