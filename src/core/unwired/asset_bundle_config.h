#pragma once

#include "platform/reflect/fields.h"

namespace karvoss {

// A list of downloadable bundles with their versions.
struct SCRAssetBundleConfig {
  struct AssetBundleItem {
    std::string assetbundleName;  // The file name, in lower case.
    std::string hash;             // The version: 32 hexadecimal digits.
    KV_RECORD(AssetBundleItem, assetbundleName, hash);
  };

  std::vector<AssetBundleItem> Items;
  KV_RECORD(SCRAssetBundleConfig, Items);
};

}  // namespace karvoss
