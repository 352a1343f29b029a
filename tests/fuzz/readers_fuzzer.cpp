// Feeds libFuzzer's bytes to every reader of data that comes from outside the game. A reader may refuse its
// input with a Failure; anything else, and whatever the sanitizers see, is a fault.
#include "core/remote/game_configuration.h"
#include "core/remote/price_table.h"
#include "core/save/daily_tasks.h"
#include "core/save/game_mission.h"
#include "core/time/network_manager.h"
#include "core/time/sntp.h"
#include "platform/reflect/xml.h"
#include "platform/resources/resources.h"
#include "services/games/cloud_progress.h"

namespace karvoss {
namespace {

using Save = ProgressCokies;

// What was read must survive being stored and read again.
template <class Record>
void ReadRecord(std::string_view text) {
  const std::string stored = ToXml(FromXml<Record>(text));
  try {
    FromXml<Record>(stored);
  } catch (const Failure&) {
    std::abort();
  }
}

std::string FullCloudCopy() {
  GameWrapper::CloudProgress copy;
  const auto fill = []<class Record>(std::shared_ptr<Record>& record) {
    record = std::make_shared<Record>();
  };
  std::apply([&](auto&... records) { (fill(records), ...); },
             std::tie(copy.game, copy.shop, copy.achs, copy.levels, copy.hallowenGame, copy.mines));
  fill(copy.levels->levelTasks.emplace_back());
  fill(copy.shop->upgrades.emplace_back());
  fill(copy.mines->items.emplace_back());
  return ToXml(copy);
}

struct Reader {
  void (*read)(std::string_view);
  std::string sample;
};

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = [] {
    Resources::Mount(Resources::PackagedFolders());
    Log::SetEcho(Log::Echo::Nothing);  // Readers tell of what they refuse, thousands of times a second.
    return std::vector<Reader>{
        // The cloud copy holds all records but the two that follow it.
        {&ReadRecord<GameWrapper::CloudProgress>, FullCloudCopy()},
        {&ReadRecord<Save::GameMission>, ToXml(Save::GameMission{})},
        {&ReadRecord<Save::DailyTasks>, ToXml(Save::DailyTasks{})},
        {[](std::string_view text) { GameConfiguration::Read(text).RequireComplete(); },
         Resources::ReadText("defaultGameConfig.json").value()},
        {[](std::string_view text) { JSONGameData::Read(text); },
         R"({"priceforminute": "1", "currencies": [{"id": 1, "name": "Coins"}], "items": [{"id": 1, "name": "a"}],
             "bundles": [{"id": 1, "name": "b", "prices": [{"currencyId": 1, "value": 5}]}]})"},
        {[](std::string_view text) { sntp::ReadAnswer({text.begin(), text.end()}, "host"); },
         std::string(48, '\xE0')},
        {[](std::string_view text) { NetworkManager::ReadUnixTime(std::string(text)); }, "1773144000"},
        {[](std::string_view text) { DateTime::Parse(text); }, "2026-03-10T12:00:00.1234567+02:00"},
    };
  }();
  return readers;
}

}  // namespace
}  // namespace karvoss

// The first byte picks the reader. The rest is either the whole input, or is laid over a sound sample at the
// place that two further bytes give, which reaches the depths of a long document without a stored corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 3;
  if (size < kHeader) return 0;
  const karvoss::Reader& reader = karvoss::Readers()[data[0] / 2 % karvoss::Readers().size()];
  std::string text(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  if (data[0] % 2 == 1)
    text = std::string(reader.sample)
               .replace((data[1] << 8 | data[2]) % reader.sample.size(), text.size() / 2, text);
  try {
    reader.read(text);
  } catch (const karvoss::Failure&) {
    return 0;
  }
  return 0;
}
