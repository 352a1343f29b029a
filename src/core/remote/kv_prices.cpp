/*
 * Answers price questions from one of two tables: the packaged one, read at creation, or the
 * downloaded one once it has been accepted. The lookups go through gameData(), which chooses the
 * table anew at each call, so a download takes effect without any further step. Upgrade and pack
 * bundles are found by names put together from a key and numbers.
 */
#include "core/remote/kv_prices.h"

#include "core/helpers/helpers.h"
#include "core/remote/configuration_service.h"
#include "platform/scene/search.h"

namespace karvoss {

Ref<KVPrices> KVPrices::Instance() { return PersistentInstance<KVPrices>("_KVGamePrices"); }

void KVPrices::OnCreate() {
  packaged_ = JSONGameData::Read(Helpers::GetJSON("defaultGameData.json"));
  Start(Download(RemoteDocument::Prices, {this, &KVPrices::OnDownloaded}));
}

// A service out of reach is no fault of the game: its prices ship with it.
void KVPrices::OnDownloaded(const std::string& text) {
  if (text.empty()) return Log::Warning("The price table was not downloaded; the shipped prices are in use.");
  try {
    // A table without bundles is dropped, as it could answer no bundle lookup.
    if (JSONGameData table = JSONGameData::Read(text); !table.bundles.empty()) downloaded_ = std::move(table);
  } catch (const Failure& failure) {
    Log::Error("Can't load JSON: the downloaded price table is not used ({}); the shipped prices are.",
               failure.what());
  }
}

const JSONGameData& KVPrices::gameData() {
  const KVPrices& prices = *Instance();
  // The tables live in separate members, so pointers into the packaged one outlast the switch.
  return prices.downloaded_ ? *prices.downloaded_ : prices.packaged_;
}

std::array<Found<const JSONBundle>, 3> KVPrices::GetCarUpgrade(int car, int up, std::string_view key) {
  const auto bundle = [&](const char* part) {
    // Car 2, key "engine" and step 3 give "car2_up_engine3_coins" for the first part.
    return gameData().GetBundle(fmt::format("car{}_up_{}{}_{}", car, key, up, part));
  };
  return {bundle(COINSUP), bundle(PARTSUP), bundle(TIMESUP)};
}

std::array<Found<const JSONBundle>, 4> KVPrices::GetBundleByKey(std::string_view key) {
  const auto bundle = [key](int size) { return gameData().GetBundle(fmt::format("{}{}", key, size)); };
  return {bundle(1), bundle(2), bundle(3), bundle(4)};
}

std::string KVPrices::CurrencyId2Name(int id) { return gameData().GetCurrency(id)->name; }
float KVPrices::GetPriceForMinute() { return gameData().priceforminute; }
float KVPrices::GetPriceForBuildMinute() { return gameData().priceforbuildminute; }
Found<const JSONBundle> KVPrices::GetPremCar4() { return gameData().GetBundle(PREMIUMCAR); }

int KVPrices::PackPrice(std::string_view pack, int n) {
  // Only the first price of the bundle counts; a bundle without prices makes at() throw.
  return gameData().GetBundle(fmt::format("{}{}", pack, n))->prices.at(0).value;
}

}  // namespace karvoss
