/*
 * Drives the bundle controller, its download window, the scene loader and the version label
 * against a loopback HTTP server. Tests first write a configuration that names the server, then
 * load the Bundles scene where they need its objects. Downloads run as routines, so a test starts
 * one and runs frames until a callback, a closed window or a changed scene shows the outcome.
 */
#include "core/unwired/asset_bundles_controller.h"
#include "core/unwired/gui_download_asset_bundles.h"
#include "platform/net/download_cache.h"
#include "platform/scene/scenes.h"
#include "platform/scene/search.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/loopback.h"
#include "support/scene_test.h"

namespace karvoss {
namespace {

const std::string kVersion = "00000000000000000000000000000007";

class BundlesTest : public SceneTest {
 protected:
  // The configuration's bundle address, which is empty in the game.
  void ServeFrom(const std::string& address) {
    // The address is pasted into the JSON as it stands, so it must hold no quotes or backslashes.
    // The "Verison" value also feeds the label test, which expects 45 from "1.2_45".
    WriteContent(
        "Config/CNFGameConfig.json",
        R"({"type": "SCRGameConfig", "Verison": "1.2_45", "AssetBundleServer": ")" + address + R"("})");
  }

  static Ref<AssetBundlesController> Controller() { return AssetBundlesController::Instance(); }

  // The sample's window, and what it heard.
  Ref<GUIDownloadAssetBundles> OpenWindow() {
    LoadScene("Bundles");
    RunFrames(1);
    const Ref<GUIDownloadAssetBundles> window = FindFirst<GUIDownloadAssetBundles>();
    // Both callbacks write to the fixture's members, so a test can tell how often and for which
    // names the controller raised them.
    Controller()->OnLoadProgres +=
        {window, [this](const std::string& name, float) { progressNames.push_back(name); }};
    Controller()->OnCompleteLoadAllCache += {window, [this] { ++completions; }};
    return window;
  }

  std::vector<std::string> progressNames;
  int completions = 0;
};

TEST_F(BundlesTest, TheSharedBundleIsDownloadedOnceAndThenAnsweredFromTheCache) {
  const LoopbackHttpServer server({{"/bundles/duplicates", {std::string(200'000, 'd')}}});
  ServeFrom(server.Url("/bundles/"));
  const Ref<GUIDownloadAssetBundles> window = OpenWindow();
  window->_btn->Click();
  EXPECT_FALSE(window->_btn->node->IsActive());

  Controller()->Start(Controller()->WaitLoadAllCache());
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  EXPECT_THAT(progressNames, testing::Each(testing::Eq("duplicates")));
  EXPECT_FALSE(window->node->IsActive());
  EXPECT_TRUE(DownloadCache::IsCached(server.Url("/bundles/duplicates"), CacheVersion::Number(1)));

  // The second run raises its completion inside Start, before another frame runs, so the count is
  // compared without RunUntil. The names are cleared first so that a new progress report would
  // show.
  progressNames.clear();
  Controller()->Start(Controller()->WaitLoadAllCache());
  EXPECT_EQ(completions, 2) << "at once, from the cache";
  EXPECT_THAT(progressNames, testing::IsEmpty());
}

TEST_F(BundlesTest, AFailedDownloadKeepsNothingRaisesNoCompletionAndClosesTheWindow) {
  const LoopbackHttpServer server({{"/duplicates", {.body = std::string(200'000, 'd'), .cut = true}}});
  ServeFrom(server.Url("/"));
  const Ref<GUIDownloadAssetBundles> window = OpenWindow();
  ExpectError("could not be downloaded");
  Controller()->Start(Controller()->WaitLoadAllCache());
  // Completion is not raised on a failure, so the wait is for the window to close instead.
  EXPECT_TRUE(RunUntil([&] { return !window->node->IsActive(); }));
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(DownloadCache::IsCached(server.Url("/duplicates"), CacheVersion::Number(1)));
}

TEST_F(BundlesTest, ScenesAreCheckedByTheirBundlesVersions) {
  const LoopbackHttpServer server({{"/lvl_01_00", {"scene"}}});
  ServeFrom(server.Url("/"));
  // With no items listed there is nothing to load, and the check passes.
  EXPECT_FALSE(Controller()->IsNeedLoadCache());
  EXPECT_TRUE(Controller()->CheckAllAssetBundles());

  Controller()->_items = {{"lvl_01_00", kVersion}};
  EXPECT_TRUE(Controller()->IsNeedLoadCache());
  // This stores the scene under the same address and version as the item, which is what the
  // controller looks up. The scene name is matched without regard to case: "Lvl_01_00" finds
  // "lvl_01_00".
  CachedDownload download(server.Url("/lvl_01_00"), *CacheVersion::FromHex(kVersion));
  ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
  EXPECT_FALSE(Controller()->IsNeedLoadCache());
  EXPECT_TRUE(Controller()->HasLoadSceneFromCache("Lvl_01_00"));
  EXPECT_TRUE(Controller()->CheckAllAssetBundles());

  ExpectError("load null scene Lvl_02_00");
  EXPECT_FALSE(Controller()->HasLoadSceneFromCache("Lvl_02_00"));
  // One item missing from the cache is enough to ask for a load again, though the first is still
  // there.
  Controller()->_items.push_back({"lvl_01_01", "00000000000000000000000000000008"});
  EXPECT_TRUE(Controller()->IsNeedLoadCache());
  EXPECT_FALSE(Controller()->CheckAllAssetBundles());
}

TEST_F(BundlesTest, NamesFromOutsideStayInTheServersFolder) {
  ServeFrom("http://127.0.0.1:1/bundles/");
  // The folder argument keeps its slash, while the name is encoded and its space becomes "+". A
  // slash in the name itself is refused, as "a/b" shows.
  EXPECT_EQ(AssetBundlesController::BundleUrl("lvl 1", "scenes/"), "http://127.0.0.1:1/bundles/scenes/lvl+1");
  for (const char* name : {"../secret", "..", "a/b", ""}) {
    ExpectError("is not a plain file name");
    EXPECT_EQ(AssetBundlesController::BundleUrl(name), std::nullopt) << name;
  }
  Controller()->_items = {{"../lvl_01_00", kVersion}};
  ExpectError("\"../lvl_01_00\" is not a plain file name");
  EXPECT_TRUE(Controller()->IsNeedLoadCache());
}

TEST_F(BundlesTest, TheLoaderOpensThePackagedHubAlsoWhenItsBundleFails) {
  ServeFrom("");
  LoadScene("Bundles");
  ExpectError("could not be downloaded");
  FindFirst<AssetBundleLoadScene>()->Start(FindFirst<AssetBundleLoadScene>()->LoadSceneFromCache());
  EXPECT_TRUE(RunUntil([] { return Scenes::Active() == "CrossMenu"; }));
}

TEST_F(BundlesTest, TheVersionLabelShowsTheBuildNumber) {
  // The text after the last underscore counts: "1_2_3" gives 3, and "7", which has none, is shown
  // whole.
  for (const auto& [version, text] : std::vector<std::pair<std::string, std::string>>{
           {"1.2_45", "Version 45"}, {"7", "Version 7"}, {"1_2_3", "Version 3"}}) {
    EXPECT_EQ(SetBundleVersion::VersionText(version), text);
  }
  ServeFrom("");
  LoadScene("Bundles");
  RunFrames(1);
  EXPECT_EQ(FindFirst<SetBundleVersion>()->node->Get<UiText>()->text, "Version 45");
}

}  // namespace
}  // namespace karvoss
