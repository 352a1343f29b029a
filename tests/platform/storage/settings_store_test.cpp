#include "platform/storage/settings_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class SettingsStoreTest : public testing::Test {
 protected:
  SettingsStoreTest() {
    Profile::OpenTemporary();
    file_ = Profile::File("test.db");
  }

  void Save(std::string value) {
    SettingsStore store(file_);
    store.Set("key", std::move(value));
    ASSERT_TRUE(store.Flush());
  }

  fs::path file_;
  std::vector<std::string> log_;
  LogListener listener_{[this](const LogEntry& entry) { log_.push_back(entry.message); }};
};

TEST_F(SettingsStoreTest, KeepsAnyTextAndForgetsRemovedKeys) {
  const std::string awkward("'); DROP TABLE settings; --\0ñ", 30);
  Save("old");
  {
    SettingsStore store(file_);
    store.Set(awkward, awkward);
    store.Set("empty", "");
    store.Remove("key");
    store.Flush();
  }
  EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair(awkward, awkward), Pair("empty", "")));
}

TEST_F(SettingsStoreTest, AProcessKilledInMidWriteLeavesTheOldOrTheNewState) {
  constexpr int kRecords = 11;
  int killedInsideATransaction = 0;
  for (int round = 0; round < 400 && killedInsideATransaction < 8; ++round) {
    const pid_t writer = fork();
    if (writer == 0) {
      SettingsStore store(file_);
      for (int version = round;; ++version) {
        const std::string text(40'000, static_cast<char>('a' + version % 26));
        for (int record = 0; record < kRecords; ++record) store.Set(std::to_string(record), text);
        store.Flush();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(10'000 + round * 731));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    killedInsideATransaction += fs::exists(file_.string() + "-journal");

    const SettingsStore store(file_);
    ASSERT_THAT(store.All().size(), testing::AnyOf(0, kRecords));
    for (const auto& [key, text] : store.All()) ASSERT_TRUE(text == store.All().begin()->second) << key;
  }
  EXPECT_GT(killedInsideATransaction, 0);
  EXPECT_THAT(log_, ElementsAre());
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldStateIsReportedOnceAndCanBeRepeated) {
  Save("old");
  SettingsStore store(file_);
  store.Set("key", std::string(1 << 20, 'x'));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit nearlyFull{100'000, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  Log::SetEcho(Log::Echo::Nothing);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  const bool written = store.Flush() || store.Flush();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  EXPECT_THAT(log_, ElementsAre(HasSubstr("could not be saved")));
  EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "old")));
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SettingsStore(file_).All().at("key").size(), 1u << 20);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Save("first");
  Save("last");
  const std::string whole = *ReadWholeFile(file_);
  int number = 0;
  for (const std::string& damaged :
       {std::string(5000, '?'), whole.substr(0, whole.size() / 2), std::string()}) {
    WriteFileAtomically(file_, damaged);
    EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "last")));
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", file_.string(), ++number)), damaged);
  }
  WriteFileAtomically(file_, "rubbish");
  WriteFileAtomically(file_.string() + ".good", "more rubbish");
  EXPECT_THAT(SettingsStore(file_).All(), ElementsAre());
  EXPECT_THAT(log_.back(), HasSubstr("starting a new one"));
}

TEST(Profile, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  Profile::OpenTemporary();
  const FileDescriptor otherGame(open(Profile::File("lock").c_str(), O_RDWR));
  EXPECT_NE(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);

  const fs::path folder = fs::temp_directory_path() / fmt::format("karvoss-lock-test-{}", getpid());
  Profile::Open(folder);
  Profile::Close();
  const FileDescriptor firstGame(open((folder / "lock").c_str(), O_RDWR));
  ASSERT_EQ(flock(firstGame.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { Profile::Open(folder); }, testing::ThrowsMessage<Failure>(HasSubstr("already running")));
  EXPECT_THAT([&] { Profile::Open(folder / "lock/below"); },
              testing::ThrowsMessage<Failure>(HasSubstr("cannot be written")));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace karvoss
