/*
 * Picks tips, backgrounds and pictures out of their tables. Pictures that have no row come back as
 * null.
 */
#include "core/config/presentation_tables.h"

#include "core/config/config_loader.h"
#include "platform/maths/random.h"

namespace karvoss {

std::string SCRHelpersPreloader::GetHelp() const {
  // The empty test must come first, since an empty list has no position to draw.
  return listObject.empty() ? "" : listObject[Random::Range(0, static_cast<int>(listObject.size()))];
}

// The reference is to the row's own string, so it lives no longer than the table.
const std::string& SCRParallax::GetParallax(int id) const {
  return FindBy(ListParallax, &Parallax::index, id)->parallax;
}

Asset<Texture> SCRMapAvatars::FindTexture(int index) const {
  const Found<const TextureAvatars> avatar = FindBy(ArrAvatars, &TextureAvatars::indexGunter, index);
  return avatar ? avatar->TextureGunter : nullptr;
}

Found<const SCRMapBlueprintConfig> SCRMapBlueprintConfig::Instance() {
  return ConfigLoader::Load<SCRMapBlueprintConfig>("Config/CNFBlueprintMapConfig");
}

Asset<Texture> SCRMapBlueprintConfig::GetTexture(std::string_view name) const {
  const Found<const BlueprintItem> item = FindBy(items, &BlueprintItem::rewardName, name);
  return item ? item->texture : nullptr;
}

}  // namespace karvoss
