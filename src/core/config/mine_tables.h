/*
 * Holds the mines' settings and, in a second table, their icons. Each table is fetched through its
 * own Instance and then searched by id, so the order of its rows does not matter to a lookup. The
 * results point into the table's own list.
 */
#pragma once

#include "core/helpers/find.h"
#include "platform/reflect/fields.h"
#include "platform/resources/asset.h"

namespace karvoss {

class Texture;

struct SCRMineConfig {
  KV_NESTED_ENUM(ETypeMine, coins, prem, fuel, blueprint);

  struct UpgradeValue {
    float addValueAnHour = 0;  // Added to the bank, despite its name.
    int price = 0;             // Premium money.
    KV_RECORD(UpgradeValue, addValueAnHour, price);
  };

  struct MineItem {
    int id = 0;
    std::string name;
    int openAfterLevel = 0;  // The campaign mission whose win opens it.
    ETypeMine mineType = ETypeMine::coins;
    float bank = 0;  // What it holds when full.
    std::vector<UpgradeValue> upgradeValue;
    KV_RECORD(MineItem, id, name, openAfterLevel, mineType, bank, upgradeValue);
  };

  // A constant outside the record list, so it is the same for every mine.
  static constexpr int kHoursToFill = 10;

  static Found<const SCRMineConfig> Instance();
  Found<const MineItem> GetItem(int id) const { return FindBy(items, &MineItem::id, id); }

  std::vector<MineItem> items;
  KV_RECORD(SCRMineConfig, items);
};

struct SCRMineIconConfig {
  struct SCRMineIconItems {
    int id = 0;
    Asset<Texture> texture;
    KV_RECORD(SCRMineIconItems, id, texture);
  };

  static Found<const SCRMineIconConfig> Instance();
  // Searches only the icon list, so finding a mine does not promise a picture; nothing means no
  // row.
  Found<const SCRMineIconItems> GetIcon(int id) const { return FindBy(icons, &SCRMineIconItems::id, id); }

  std::vector<SCRMineIconItems> icons;
  KV_RECORD(SCRMineIconConfig, icons);
};

}  // namespace karvoss
