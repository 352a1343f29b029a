// The document that KVPrices puts in force, and its reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/find.h"

namespace karvoss {

struct JSONCurrency {
  int id = 0;
  std::string name;
};

struct JSONItem {
  int id = 0;
  std::string name;
};

struct JSONBundlePrice {
  int currencyId = 0;
  int value = 0;
};

struct JSONBundle {
  int id = 0;
  std::string name;
  std::vector<JSONBundlePrice> prices;
};

struct JSONGameData {
  // Missing members are empty or zero, unknown ones are skipped. Throws on any other shape.
  static JSONGameData Read(std::string_view text);

  // The first match, or nothing.
  Found<const JSONCurrency> GetCurrency(int id) const;
  Found<const JSONBundle> GetBundle(std::string_view name) const;

  float priceforminute = 0;       // Premium money for a skipped minute of an upgrade.
  float priceforbuildminute = 0;  // The same for a car's construction.
  std::vector<JSONCurrency> currencies;
  std::vector<JSONItem> items;
  std::vector<JSONBundle> bundles;
};

}  // namespace karvoss
