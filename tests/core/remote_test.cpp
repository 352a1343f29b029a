/*
 * Checks the values the game takes from outside: figures and prices from a configuration service,
 * and the time from a web address or an SNTP host. Loopback servers play these parts, and
 * ServiceSettings points the game at them. StartWith runs a whole start with given answers; the
 * tests then compare what is in use with the packaged values. Bad answers must leave those values
 * in place and be reported in the log.
 */
#include "core/core_test.h"

#include "core/helpers/helpers.h"
#include "core/remote/kv_game_config.h"
#include "core/remote/kv_prices.h"
#include "core/save/mine.h"
#include "core/time/network_manager.h"
#include "core/time/ntp_client.h"
#include "core/time/ntp_manager.h"
#include "platform/storage/service_settings.h"
#include "platform/text/format.h"
#include "support/loopback.h"

namespace karvoss {
namespace {

const std::string kTimeAddress = "/admin/project/getconfig/8/77/settings.json";
const std::string kFigures = "/admin/project/getconfig/8/78/settings.json";
const std::string kPrices = "/admin/project/getconfig/8/79/settings.json";

// The second bundle repeats the name without prices, so a lookup that finds 55 has used the first
// of the two.
const std::string kNewPrices =
    R"({"priceforminute": "7", "currencies": [{"id": 4, "name": "Gold"}], "bundles": [
    {"name": "car1_up_engine2_coins", "prices": [{"currencyId": 4, "value": "55"}]}, {"name": "car1_up_engine2_coins"}]})";

class RemoteTest : public CoreTest {
 protected:
  // Starts the game against a service that gives these answers, and lets the downloads end.
  void StartWith(std::map<std::string, HttpAnswer> answers) {
    // The settings must be in place before Init. The server lives only until this function
    // returns, so the frames at the end have to carry the downloads through.
    Restart();
    const LoopbackHttpServer service(std::move(answers));
    ServiceSettings::Set("configurationService", service.Url());
    GlobalGame::Init();
    NetworkManager::Instance();
    RunFor(2);
  }

  static std::string FiguresWith(std::string_view changes) {
    Json figures = Figures();
    // The changes are merged below "gameData", so callers name only what differs from the test
    // figures.
    figures.Find("gameData")->Merge(Json::Parse(changes));
    return figures.Dump();
  }

  // Nothing when the error callback ran.
  static std::optional<DateTime> AskTheTime() {
    // A list rather than a single value, so that a second answer would show. The extra frames give
    // it time to arrive while these locals, which the callbacks refer to, still exist.
    std::vector<std::optional<DateTime>> answers;
    NetworkManager::Instance()->LoadTime(
        Callback<DateTime>::Unowned([&](DateTime time) { answers.emplace_back(time); }),
        Callback<>::Unowned([&] { answers.emplace_back(); }));
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); }));
    RunFrames(5);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  static std::vector<uint8_t> SntpAnswer(size_t length) {
    // The time takes the last 8 of 48 bytes: whole seconds since 1900, then the fraction, where
    // 0x80000000 is half a second. Cutting to 47 bytes breaks it, and 12 bytes hold none of it.
    std::vector<uint8_t> bytes(40);
    bytes.insert(bytes.end(), {0xE9, 0x5A, 0x2C, 0x00, 0x80, 0, 0, 0});
    bytes.resize(length);
    return bytes;
  }

  const DateTime sntpTime_ = DateTime::Parse("2024-01-23T12:13:52.5");
};

TEST_F(RemoteTest, DownloadsHoldForThatRunOnly) {
  StartWith(
      {{kFigures,
        {FiguresWith(R"({"Cars": {"Car1": {"NeedFuel": 8}}, "Fuel": {"Capasity": "40", "Restore": "1"}})")}},
       {kPrices, {kNewPrices}}});
  EXPECT_EQ(KVGameConfig::GetNeedFuel(0), 8);
  EXPECT_EQ(KVPrices::GetPriceForMinute(), 7);
  const auto bundles = KVPrices::GetCarUpgrade(1, 2, "engine");
  EXPECT_EQ(bundles[0]->prices.at(0).value, 55);
  EXPECT_EQ(KVPrices::CurrencyId2Name(bundles[0]->prices[0].currencyId), "Gold");
  // The results are ordered by currency, with coins first and time third. The downloaded list has
  // no entry for the second, and its place is empty.
  EXPECT_FALSE(bundles[1]);
  GlobalGame::Instance()->UpdateMaxCapacity();
  // 40 from the download plus 5 for one car. The cooldown keeps its 150 s although the download
  // says 1.
  EXPECT_EQ(GlobalGame::Instance()->maxCapacity, 45);
  EXPECT_EQ(GlobalGame::Instance()->Cooldown(), 150);

  // Without the service the next start is back on the packaged values, so nothing of the download
  // was kept.
  ServiceSettings::Set("configurationService", "");
  ComeBackAfter(0);
  EXPECT_EQ(KVGameConfig::GetNeedFuel(0), 3);
  EXPECT_EQ(KVPrices::GetCarUpgrade(1, 2, "engine")[2]->name, "car1_up_engine2_time");
}

TEST_F(RemoteTest, BadAnswersLeaveThePackagedValues) {
  const std::string newDate = FiguresWith(R"({"dateForPay": "2030-01-01"})");
  // Each row pairs a bad figures answer with a prices answer and the errors they cause. Most
  // figures carry a date in 2030, which would show if they were used. Renaming Car9 leaves eight
  // cars in an unbroken row, hence "8 of the 13".
  const struct {
    HttpAnswer figures;
    HttpAnswer prices;
    std::vector<std::string> errors;
  } cases[] = {
      // A service out of reach is only worth a warning.
      {{.body = newDate, .cut = true}, {.body = kNewPrices, .cut = true}, {}},
      {{.body = newDate, .status = 404}, {.body = kNewPrices, .status = 500}, {}},
      {{newDate.substr(0, 900)}, {"<html>"}, {"configuration is not used", "Can't load JSON"}},
      {{Replace(newDate, "Car9", "Cart9")}, {R"({"bundles": 3})"}, {"8 of the 13 cars", "Can't load JSON"}},
      {{Replace(newDate, R"("3":)", R"("x":)")}, {"{}"}, {"Car1 lacks one of the steps"}},
      {{Replace(newDate, "Capasity", "Capacity")}, {R"({"priceforminute": 7, "bundles": []})"}, {"Capasity"}},
      {{FiguresWith(R"({"Cars": {"Car13": {"Health": {"RAM": {"2": "1,5"}}}}})")},
       {"{}"},
       {"Can't parse float on RAM with index 2"}},
  };
  // Read before a service answers, so this is the packaged price that must survive each case.
  const float packagedMinute = KVPrices::GetPriceForMinute();
  std::string log;
  const LogListener listener([&log](const LogEntry& entry) { log += entry.Text() + "\n"; });
  for (const auto& [figures, prices, errors] : cases) {
    for (const std::string& error : errors) ExpectError(error);
    log.clear();
    StartWith({{kFigures, figures}, {kPrices, prices}});
    // Whether the answer could not be had or not be read, the player is told of the prices in use.
    const bool pricesRefused = errors.empty() || errors.back() == "Can't load JSON";
    if (pricesRefused) EXPECT_THAT(log, testing::HasSubstr("the shipped prices are"));
    EXPECT_EQ(KVGameConfig::GetNeedDate(), DateTime(2026, 4, 1));
    // Index 12 is Car13, whose "1,5" in the last row is not a number.
    EXPECT_GT(KVGameConfig::GetRamConfig(12, 4), 0);
    EXPECT_EQ(KVPrices::GetPriceForMinute(), packagedMinute);
  }
}

TEST_F(RemoteTest, DerivedFiguresRoundAndScaleAsTheGarageNeeds) {
  WriteContent("defaultGameConfig.json", FiguresWith(R"({"Cars": {
      "Car1": {"Rocket": {"Value": {"0": "1", "4": "1"}}}, "Car2": {"Rocket": {"Value": {"4": "1e6"}}}}})"));
  // Cars are counted from 0 here and from 1 in the JSON. The rocket value of 1e6 puts the second
  // car at 1, yet the first does not sink to nearly 0 beside it. A car whose first and last steps
  // are equal gets 1.
  EXPECT_FLOAT_EQ(KVGameConfig::GetCoofByKey(0, "Damage", 4), 0.22f);
  EXPECT_FLOAT_EQ(KVGameConfig::GetCoofByKey(1, "Damage", 4), 1);
  EXPECT_FLOAT_EQ(KVGameConfig::GetSelfCoofByKey(1, "Damage", 0), 0.4f);
  EXPECT_EQ(KVGameConfig::GetSelfCoofByKey(0, "Damage", 0), 1);

  Car(0).SetAllLevels(4);
  EXPECT_EQ(Helpers::GetPlayerStar(0), 4);
  // With all levels at 4, the 3.9 of the figures costs 2, not the 3 of a car without upgrades.
  EXPECT_EQ(KVGameConfig::GetNeedFuel(0), 2);
  // Days are rounded up before the date, so 1.2 become 2, and stay at 0 after it instead of
  // turning negative.
  for (const auto& [days, left] : {std::pair{-1.2, 2}, {0.5, 0}}) {
    Clock::Simulate(KVGameConfig::GetNeedDate().AddDays(days));
    EXPECT_EQ(KVGameConfig::CountDaysLeft(), left);
  }
}

TEST_F(RemoteTest, TheTimeComesFromTheDeviceUnlessTheServiceNamesAWebAddress) {
  const LoopbackHttpServer endpoint(
      {{"/now", {" +1709208000\n"}}, {"/odd", {"17.5"}}, {"/far", {"99999999999999"}}});
  const auto askVia = [this](const std::string& address) {
    StartWith({{kTimeAddress, {address}}, {kPrices, {"{}"}}});
    return AskTheTime();
  };
  // The line break after the address and the blanks and plus sign around the number are accepted.
  // 1709208000 s after 1970 is noon on 29 February 2024.
  EXPECT_EQ(askVia(endpoint.Url("/now\n")), DateTime(2024, 2, 29, 12));
  // An address that is not http is not opened, and the device's time is the answer.
  const DateTime fromDevice = askVia("file:///etc/passwd").value();
  EXPECT_NEAR((Clock::UtcNow() - fromDevice).TotalSeconds(), 0, 2);
  // A fraction and a number too large for a date both end in the error callback, which AskTheTime
  // turns into an empty result.
  ExpectError("exception parser 17.5");
  EXPECT_FALSE(askVia(endpoint.Url("/odd")));
  ExpectError("beyond the calendar");
  EXPECT_FALSE(askVia(endpoint.Url("/far")));
}

TEST_F(RemoteTest, ASilentTimeEndpointIsGivenUpAfterFiveSeconds) {
  const LoopbackHttpServer endpoint({{"/", {.body = "1", .delaySeconds = 1}}});
  ServiceSettings::Set("timeEndpoint", endpoint.Url("/"));
  // It stays 0 if the callback does not run, which the comparison with 5 would reveal.
  double failedAt = 0;
  NetworkManager::Instance()->LoadTime(nullptr, Callback<>::Unowned([&] { failedAt = Time::Real(); }));
  // On the device's clock no frame waits for the server.
  Clock::UseDevice();
  RunFor(6);
  EXPECT_NEAR(failedAt, 5, 0.1);
}

TEST_F(RemoteTest, AMineIsStampedByTheSntpHostUnlessItsAnswerHoldsNoTime) {
  // 47 bytes are too short, and a reply of zeros has the right length but no time in it; both fall
  // back on the game's clock. A new mine is stamped ten hours before the time used.
  const std::pair<std::vector<uint8_t>, DateTime> cases[] = {{SntpAnswer(48), sntpTime_},
                                                             {SntpAnswer(47), Clock::UtcNow()},
                                                             {std::vector<uint8_t>(48), Clock::UtcNow()}};
  for (const auto& [answer, time] : cases) {
    const LoopbackUdpServer host(answer);
    ServiceSettings::Set("ntpHost", host.Host());
    // Mission 1 opens the mine. The list is emptied in each round, because a mine already present
    // would keep its old stamp.
    Settle(1);
    Save::Mines().items.clear();
    ComeBackAfter(0);
    EXPECT_EQ(Save::Mines().GetMine(0)->lastPickup, time.AddHours(-10));
    // The request's first byte states version 3 and client mode.
    EXPECT_EQ(host.FirstByteReceived(), 0x1B);
  }
}

TEST_F(RemoteTest, TheBackgroundSntpClientsReportATimeOrAnError) {
  for (const size_t length : {48, 12}) {
    const LoopbackUdpServer host(SntpAnswer(length));
    ServiceSettings::Set("ntpHost", host.Host());
    // The client answers in the background, so the test blocks on a future. Both callbacks set it,
    // so an error cannot leave the test waiting. It is declared before the client and therefore
    // outlives it.
    std::promise<bool> clientGotTime;
    NtpClient client;
    client.TimeReceived = [&](DateTime time) { clientGotTime.set_value(time == sntpTime_); };
    client.ErrorConnect = [&](const std::string&) { clientGotTime.set_value(false); };
    client.RequestTime();
    EXPECT_EQ(clientGotTime.get_future().get(), length == 48);

    const Ref<NtpManager> manager = NtpManager::Instance();
    std::string error;
    manager->errorReceived =
        Callback<const std::string&>::Unowned([&](const std::string& message) { error = message; });
    // Frames of zero length let the routine go on without moving the game's time while the reply
    // is on its way. The single frame of 2 s afterwards shows that the manager's date runs on from
    // the time received.
    for (const RoutineHandle asking = manager->Start(manager->GetDate()); asking.IsRunning();)
      RunFrames(1, 0);
    RunFrames(1, 2);
    EXPECT_EQ(manager->HasDate(), length == 48);
    if (manager->HasDate()) {
      EXPECT_EQ(manager->Date(), sntpTime_.AddSeconds(2));
    } else {
      EXPECT_THAT(error, testing::HasSubstr("only 12 bytes"));
    }
  }
}

}  // namespace
}  // namespace karvoss
