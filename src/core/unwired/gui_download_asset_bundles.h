#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiImage;
class UiText;

// Shows how far the shared bundle has come, and closes when it is ready or has failed.
class GUIDownloadAssetBundles : public Component {
 public:
  Ref<UiButton> _btn;
  Ref<UiImage> _progressBar;
  Ref<UiText> _scene;

  void StartLoadScene();
  void ProgressAssetBundle(const std::string& name, float progress);
  void OnComplete();
  void Initialization() {}

  void OnStart() override;
  void OnDestroy() override;

 private:
  KV_FIELDS(GUIDownloadAssetBundles, Component, _btn, _progressBar, _scene, StartLoadScene);
};

// Fetches one bundle and opens the hub, showing the progress on its picture.
class AssetBundleLoadScene : public Component {
 public:
  static constexpr std::string_view kHubBundle = "crossmenu";
  static constexpr std::string_view kHubScene = "CrossMenu";

  Ref<UiImage> _image;

  Routine LoadSceneFromCache();
  // Names the first loaded scene. The argument is not used.
  bool HasScenes(const std::string& scene) const;

 private:
  void StartLoadSceneFromCache() { Start(LoadSceneFromCache()); }

  KV_FIELDS(AssetBundleLoadScene, Component, _image, (LoadSceneFromCache, StartLoadSceneFromCache));
};

// Shows "Version" and the build number: the game configuration's version after its last "_".
class SetBundleVersion : public Component {
 public:
  static std::string VersionText(std::string_view version);
  void OnStart() override;

  KV_FIELDS(SetBundleVersion, Component);
};

}  // namespace karvoss
