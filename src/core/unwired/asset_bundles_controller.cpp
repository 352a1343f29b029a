/*
 * Builds bundle addresses, compares the listed bundles with the download cache and downloads the
 * shared bundle. Listed bundles are checked under the hash of their item, the shared one under the
 * fixed kSharedVersion. WaitLoadAllCache reports through the events, which the download window
 * listens to. BundleUrl is the one place where names are checked, and its callers turn a refusal
 * into "not cached" or an empty address.
 */
#include "core/unwired/asset_bundles_controller.h"

#include "core/config/config_loader.h"
#include "core/config/rule_tables.h"
#include "core/helpers/helpers.h"
#include "core/unwired/gui_download_asset_bundles.h"
#include "platform/net/download_cache.h"
#include "platform/net/url.h"
#include "platform/scene/templates.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

constexpr std::string_view kWindowTemplate = "Logic/Unwired/Downloadwindow";

}  // namespace

KV_REGISTER(AssetBundlesController);

Ref<AssetBundlesController> AssetBundlesController::Instance() {
  if (instance_) return instance_;
  const Ref<Node> holder = Node::Create("AssetBundlesController");
  holder->KeepAcrossScenes();
  // Set before the window is loaded, so that a call of Instance() from the window's own code finds
  // this controller instead of making a second one.
  instance_ = holder->Add<AssetBundlesController>();
  const Ref<Node> window = Templates::Load(kWindowTemplate);
  instance_->downloadWindow = window->Get<GUIDownloadAssetBundles>();
  window->SetActive(false);
  Helpers::GetJSON(instance_->_jsonName);
  return instance_;
}

std::optional<std::string> AssetBundlesController::BundleUrl(std::string_view name, std::string_view folder) {
  if (!IsPlainFileName(name)) {
    Log::Error("The bundle name \"{}\" is not a plain file name", name);
    return std::nullopt;
  }
  // Nothing is put between the parts, so the server address and the folder must bring their own
  // slashes. Only the name is escaped; the folder's slash has to survive.
  return fmt::format("{}{}{}", ConfigLoader::GameConfig()->AssetBundleServer, folder, EscapeUrl(name));
}

bool AssetBundlesController::IsCached(const SCRAssetBundleConfig::AssetBundleItem& item) const {
  // Address and version are both worked out before the result, so an item with two faults gets
  // both logged.
  const std::optional<std::string> url = BundleUrl(item.assetbundleName);
  const std::optional<CacheVersion> version = CacheVersion::FromHex(item.hash);
  if (!version)
    Log::Error("The bundle {} has the version \"{}\", not 32 hexadecimal digits", item.assetbundleName,
               item.hash);
  return url && version && DownloadCache::IsCached(*url, *version);
}

bool AssetBundlesController::IsNeedLoadCache() const {
  // An empty list needs no download.
  return !std::ranges::all_of(_items, [this](const auto& item) { return IsCached(item); });
}

bool AssetBundlesController::HasLoadSceneFromCache(const std::string& scene) const {
  const std::string name = ToLower(scene);
  // The item names are in lower case, hence the conversion. A part of the name is enough and the
  // first match decides, so the order of _items matters when one name contains another.
  const auto item = std::ranges::find_if(
      _items, [&](const auto& each) { return each.assetbundleName.find(name) != std::string::npos; });
  if (item == _items.end()) {
    Log::Error("load null scene {0}", scene);
    return false;
  }
  return IsCached(*item);
}

bool AssetBundlesController::CheckAllAssetBundles() const {
  // Looks each item up again by its own name and stops at the first that is not cached; an empty
  // list passes.
  return std::ranges::all_of(
      _items, [this](const auto& item) { return HasLoadSceneFromCache(item.assetbundleName); });
}

std::unique_ptr<CachedDownload> AssetBundlesController::LoadAssetBundleFromCache(const std::string& scene,
                                                                                 bool scenes) const {
  // Without `scenes` the scene's name is ignored and the shared bundle is meant.
  const std::optional<std::string> url = scenes ? BundleUrl(scene, _scenes) : BundleUrl(_duplicates);
  // A refused name fails like an unreachable address.
  return std::make_unique<CachedDownload>(url.value_or(""), CacheVersion::Number(kSharedVersion));
}

Routine AssetBundlesController::WaitLoadAllCache() {
  const std::string url = BundleUrl(_duplicates).value_or("");
  // The version must equal the one in LoadAssetBundleFromCache, or a finished download would not
  // be found here the next time.
  if (DownloadCache::IsCached(url, CacheVersion::Number(kSharedVersion))) {
    // Comes without any progress event, so listeners must have subscribed before the routine
    // starts.
    OnCompleteLoadAllCache();
    co_return;
  }
  const std::unique_ptr<CachedDownload> request = LoadAssetBundleFromCache("", false);
  while (!request->IsDone()) {
    OnLoadProgres(std::string(_duplicates), request->Progress());
    co_await NextFrame();
  }
  // Done does not mean successful: a failed download leaves the loop above in the same way.
  // Exactly one of the two closing events follows.
  if (!request->Error().empty()) {
    Log::Error("The bundle \"{}\" could not be downloaded: {}", _duplicates, request->Error());
    OnFailLoadAllCache();
    co_return;
  }
  OnCompleteLoadAllCache();
}

}  // namespace karvoss
