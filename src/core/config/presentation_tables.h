// Tips, dialogues, backgrounds and pictures.
#pragma once

#include "core/helpers/find.h"
#include "platform/reflect/fields.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

struct SCRDialogueBase {
  Asset<Texture> MainTexture;              // The speaker's portrait.
  std::vector<std::string> stepsDialogue;  // Text keys.
  KV_RECORD(SCRDialogueBase, MainTexture, stepsDialogue);
};

struct SCRHelpersPreloader {
  // A random one of the keys; empty when there are none.
  std::string GetHelp() const;

  std::vector<std::string> listObject;  // Text keys of the loading overlay's tips.
  KV_RECORD(SCRHelpersPreloader, listObject);
};

struct SCRParallax {
  struct Parallax {
    int index = 0;
    std::string parallax;  // The template's path.
    KV_RECORD(Parallax, index, parallax);
  };

  // Throws when there is no such background.
  const std::string& GetParallax(int id) const;

  std::vector<Parallax> ListParallax;
  KV_RECORD(SCRParallax, ListParallax);
};

struct TextureAvatars {
  int indexGunter = 0;  // The task giver.
  Asset<Texture> TextureGunter;
  KV_RECORD(TextureAvatars, indexGunter, TextureGunter);
};

struct SCRMapAvatars {
  Asset<Texture> FindTexture(int index) const;

  std::vector<TextureAvatars> ArrAvatars = std::vector<TextureAvatars>(2);
  KV_RECORD(SCRMapAvatars, ArrAvatars);
};

struct SCRGamePlusMarker {
  Asset<Texture> GamePlusMapMarker;
  KV_RECORD(SCRGamePlusMarker, GamePlusMapMarker);
};

struct SCRMapBlueprintConfig {
  struct BlueprintItem {
    std::string rewardName;
    Asset<Texture> texture;
    KV_RECORD(BlueprintItem, rewardName, texture);
  };

  static Found<const SCRMapBlueprintConfig> Instance();
  Asset<Texture> GetTexture(std::string_view name) const;

  std::vector<BlueprintItem> items;
  KV_RECORD(SCRMapBlueprintConfig, items);
};

}  // namespace karvoss
