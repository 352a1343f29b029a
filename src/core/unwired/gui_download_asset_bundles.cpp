/*
 * Shows the progress of bundle downloads and the game's version. The download window only listens:
 * the controller's events fill its bar and close it. AssetBundleLoadScene, by contrast, runs a
 * download of its own and then changes the scene.
 */
#include "core/unwired/gui_download_asset_bundles.h"

#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/unwired/asset_bundles_controller.h"
#include "platform/net/download_cache.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIDownloadAssetBundles, AssetBundleLoadScene, SetBundleVersion);

void GUIDownloadAssetBundles::OnStart() {
  // Creates the controller if there is none yet.
  const Ref<AssetBundlesController> controller = AssetBundlesController::Instance();
  controller->OnLoadProgres += {this, &GUIDownloadAssetBundles::ProgressAssetBundle};
  controller->OnCompleteLoadAllCache += {this, &GUIDownloadAssetBundles::OnComplete};
  // A failure closes the window just as completion does; nothing here tells the two apart.
  controller->OnFailLoadAllCache += {this, &GUIDownloadAssetBundles::OnComplete};
  _btn->onClick += {this, &GUIDownloadAssetBundles::StartLoadScene};
}

void GUIDownloadAssetBundles::OnDestroy() {
  // Existing() rather than Instance(), which would create a new controller and window during
  // teardown. The handlers are removed because the controller outlives scenes and so may outlive
  // this window.
  if (const Ref<AssetBundlesController> controller = AssetBundlesController::Existing()) {
    controller->OnLoadProgres.RemoveOwnedBy(this);
    controller->OnCompleteLoadAllCache.RemoveOwnedBy(this);
    controller->OnFailLoadAllCache.RemoveOwnedBy(this);
  }
}

// Hides the button alone; the window stays open until OnComplete.
void GUIDownloadAssetBundles::StartLoadScene() { _btn->node->SetActive(false); }

void GUIDownloadAssetBundles::ProgressAssetBundle(const std::string& name, float progress) {
  _scene->text = name;
  _progressBar->SetFill(progress);
}

void GUIDownloadAssetBundles::OnComplete() { node->SetActive(false); }

Routine AssetBundleLoadScene::LoadSceneFromCache() {
  // No folder is given, so the address is the server's followed directly by the bundle name. The
  // version is the shared one, not a hash from the controller's list.
  const std::string url = AssetBundlesController::BundleUrl(kHubBundle).value_or("");
  const std::unique_ptr<CachedDownload> request =
      std::make_unique<CachedDownload>(url, CacheVersion::Number(AssetBundlesController::kSharedVersion));
  while (!request->IsDone()) {
    _image->SetFill(request->Progress());
    co_await NextFrame();
  }
  // The loop ends before it can show the last value, so the picture is brought up to date once
  // more.
  _image->SetFill(request->Progress());
  // The hub is packaged with the game, so it opens whether or not its bundle came.
  if (!request->Error().empty())
    Log::Error("The bundle \"{}\" could not be downloaded: {}", kHubBundle, request->Error());
  Scenes::Load(std::string(kHubScene));
}

bool AssetBundleLoadScene::HasScenes(const std::string& /*scene*/) const {
  if (Scenes::Loaded().empty()) return false;
  Log::Info("{}", Scenes::Loaded().front());
  return true;
}

std::string SetBundleVersion::VersionText(std::string_view version) {
  // "1.4_rc_312" gives "Version 312". Without a "_" rfind returns npos, which plus 1 wraps to 0,
  // so the whole text is kept.
  return fmt::format("Version {}", version.substr(version.rfind('_') + 1));
}

void SetBundleVersion::OnStart() {
  // Needs a UiText on the same node.
  node->Get<UiText>()->text = VersionText(ConfigLoader::GameConfig()->Verison);
}

}  // namespace karvoss
