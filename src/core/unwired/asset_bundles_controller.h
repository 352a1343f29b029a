#pragma once

#include <memory>

#include "core/unwired/asset_bundle_config.h"
#include "platform/scene/component.h"

namespace karvoss {

class CachedDownload;
class GUIDownloadAssetBundles;

// Knows the scene bundles and their versions, checks them against the download cache and fetches the shared
// bundle. Addresses are the game configuration's `AssetBundleServer` followed by a name; a name that would
// leave its folder on the server is refused.
class AssetBundlesController : public Component {
 public:
  static constexpr std::string_view _duplicates = "duplicates";  // The shared bundle.
  static constexpr std::string_view _scenes = "scenes/";
  static constexpr uint32_t kSharedVersion = 1;

  Event<> OnCompleteLoadAllCache;
  Event<const std::string&, float> OnLoadProgres;
  // A download failed: nothing was kept, and no completion follows.
  Event<> OnFailLoadAllCache;
  Ref<GUIDownloadAssetBundles> downloadWindow;
  std::vector<SCRAssetBundleConfig::AssetBundleItem> _items;
  std::string _jsonName = "defaultLoadScene.json";

  // Made on first use, with a holder that outlives scenes.
  static Ref<AssetBundlesController> Instance();
  // Empty while there is none.
  static Ref<AssetBundlesController> Existing() { return instance_; }

  bool IsNeedLoadCache() const;
  bool HasLoadSceneFromCache(const std::string& scene) const;
  bool CheckAllAssetBundles() const;
  std::unique_ptr<CachedDownload> LoadAssetBundleFromCache(const std::string& scene, bool scenes) const;
  Routine WaitLoadAllCache();
  void ShowWindowDownload() {}
  void LoadAllScenes() {}

  // Nothing, with an error logged, for a name that is not a plain file name.
  static std::optional<std::string> BundleUrl(std::string_view name, std::string_view folder = "");

 private:
  static inline Ref<AssetBundlesController> instance_;

  bool IsCached(const SCRAssetBundleConfig::AssetBundleItem& item) const;
  void StartWaitLoadAllCache() { Start(WaitLoadAllCache()); }

  KV_FIELDS(AssetBundlesController, Component, _items, (WaitLoadAllCache, StartWaitLoadAllCache));
};

}  // namespace karvoss
