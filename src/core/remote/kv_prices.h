#pragma once

#include "core/remote/price_table.h"
#include "platform/scene/component.h"

namespace karvoss {

// The price table. The packaged one is in force until, and unless, a download with bundles replaces it for
// the rest of the run.
class KVPrices : public Component {
 public:
  // The words that names of currencies, items and bundles are made of.
  static constexpr const char* GOLD = "Gold";
  static constexpr const char* COINS = "Coins";
  static constexpr const char* PARTS = "Parts";
  static constexpr const char* FUELPACK = "fuel_pack";
  static constexpr const char* COINSPACK = "coins_pack";
  static constexpr const char* PARTSPACK = "parts_pack";
  static constexpr const char* HEALTHUP = "health";
  static constexpr const char* DAMAGEUP = "rocket";
  static constexpr const char* ENGINEUP = "engine";
  static constexpr const char* FUELUP = "fuel";
  static constexpr const char* COINSUP = "coins";
  static constexpr const char* PARTSUP = "parts";
  static constexpr const char* TIMESUP = "time";
  static constexpr const char* PREMIUMCAR = "car4";

  // Its creation reads the packaged table and starts the download.
  static Ref<KVPrices> Instance();
  static void Init() { Instance(); }

  // The money, blueprint and time bundles of an upgrade step. Here both `car` and `up` count from 1. Bundles
  // stay valid for the run, also after a download.
  static std::array<Found<const JSONBundle>, 3> GetCarUpgrade(int car, int up, std::string_view key);
  // The bundles key1 to key4.
  static std::array<Found<const JSONBundle>, 4> GetBundleByKey(std::string_view key);
  static std::string CurrencyId2Name(int id);
  // Premium money for a skipped minute.
  static float GetPriceForMinute();
  static float GetPriceForBuildMinute();
  static Found<const JSONBundle> GetPremCar4();
  static int GetFuelPacks(int n) { return PackPrice(FUELPACK, n); }
  static int GetCoinsPack(int n) { return PackPrice(COINSPACK, n); }
  static int GetPartsPack(int n) { return PackPrice(PARTSPACK, n); }

  // Where the game reports what it grants. Nothing listens.
  static void BluePrint(int /*car*/, int /*count*/, std::string_view /*reason*/,
                        std::string_view /*location*/) {}
  static void AddFuelPack(int /*count*/, std::string_view /*reason*/, std::string_view /*location*/) {}
  static void InventoryUpAdd(int /*car*/, int /*up*/, std::string_view /*key*/, std::string_view /*type*/) {}

  void OnCreate() override;

 private:
  static const JSONGameData& gameData();
  static int PackPrice(std::string_view pack, int n);
  void OnDownloaded(const std::string& text);

  JSONGameData packaged_;
  std::optional<JSONGameData> downloaded_;
};

}  // namespace karvoss
