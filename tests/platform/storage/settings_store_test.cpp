/*
 * Puts the settings store through what can go wrong on a real disk: kills in mid-write, full
 * disks, damaged or missing files, links, folders and pipes in the way, and missing permissions.
 * The store keeps a database file, a spare at ".good" renewed after a write, and numbered
 * ".damaged-N" copies of what it had to replace. Most tests save a value, do harm, open a new
 * store on the same path and look at its values, at ReportRepair or LastProblem, and at the files
 * left behind. The last tests do the same for opening the profile folder.
 */
#include "platform/storage/settings_store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "platform/log/log.h"
#include "platform/storage/file_descriptor.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "support/held_file.h"
#include "support/kill_at_every_step.h"
#include "support/ordinary_user.h"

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

  // Opens, writes and closes a store, which leaves both the file and its good copy with this
  // value. A failed assertion here ends only this helper, not the test that called it.
  void Save(std::string value) {
    SettingsStore store(file_);
    store.Set("key", std::move(value));
    ASSERT_TRUE(store.Flush());
  }

  std::string Good() const { return file_.string() + ".good"; }

  fs::path file_;
  // Declared before the listener that fills it, so it outlives the listener.
  std::vector<std::string> log_;
  LogListener listener_{[this](const LogEntry& entry) { log_.push_back(entry.message); }};
};

TEST_F(SettingsStoreTest, KeepsAnyTextAndForgetsRemovedKeys) {
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  // It is 27 characters, the zero and the two bytes of the last letter: 30.
  const std::string awkward("'); DROP TABLE settings; --\0ñ", 30);
  Save("old");
  {
    SettingsStore store(file_);
    store.Set(awkward, awkward);
    store.Set("empty", "");
    store.Remove("key");
    store.Flush();
  }
  // A new store reads from the disk, not from the memory of the one that wrote. An empty value is
  // kept and is not the same as a removed key.
  EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair(awkward, awkward), Pair("empty", "")));
}

TEST_F(SettingsStoreTest, AProcessKilledInMidWriteLeavesTheOldOrTheNewState) {
  constexpr int kRecords = 11;
  int killedInsideATransaction = 0;
  // Ends once eight kills have fallen inside a transaction, or after 400 rounds on a machine where
  // that seldom happens.
  for (int round = 0; round < 400 && killedInsideATransaction < 8; ++round) {
    const pid_t writer = fork();
    // The child writes without end and leaves this block only by being killed, so it never runs
    // the rest of the test.
    if (writer == 0) {
      SettingsStore store(file_);
      for (int version = round;; ++version) {
        // All records of one version carry the same letter and the next version another, so a
        // mixture of two versions would show. Eleven texts of 40,000 bytes make each transaction
        // long enough to be hit.
        const std::string text(40'000, static_cast<char>('a' + version % 26));
        for (int record = 0; record < kRecords; ++record) store.Set(std::to_string(record), text);
        store.Flush();
      }
    }
    // Each round waits 731 microseconds longer, from 10 milliseconds up to about 302, so the kill
    // falls at different points of the write.
    std::this_thread::sleep_for(std::chrono::microseconds(10'000 + round * 731));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // A journal left behind means that a transaction was under way. This has to be looked at
    // before the store is opened, because opening it rolls the transaction back and clears the
    // journal.
    killedInsideATransaction += fs::exists(file_.string() + "-journal");

    const SettingsStore store(file_);
    // All or nothing: none is right only if the kill came before the first commit was finished.
    ASSERT_THAT(store.All().size(), testing::AnyOf(0, kRecords));
    for (const auto& [key, text] : store.All()) ASSERT_TRUE(text == store.All().begin()->second) << key;
  }
  // Without one such kill the rounds would have proved nothing about transactions.
  EXPECT_GT(killedInsideATransaction, 0);
  // Only the parent's messages are here, since the child wrote to its own copy of the list.
  // Rolling back is ordinary work and not worth a message.
  EXPECT_THAT(log_, ElementsAre());
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldStateIsReportedOnceAndCanBeRepeated) {
  Save("old");
  SettingsStore store(file_);
  // One mebibyte, far above the limit of 100,000 bytes set below.
  store.Set("key", std::string(1 << 20, 'x'));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. A process without privileges could not raise a lowered hard
  // limit again.
  const rlimit nearlyFull{100'000, usual.rlim_max};
  // By default this signal ends the process when a file would pass the limit; ignored, it lets the
  // write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  Log::SetEcho(Log::Echo::Nothing);
  setrlimit(RLIMIT_FSIZE, &nearlyFull);
  // The second Flush runs only because the first returned false, so two failures are made here and
  // just one message may follow.
  const bool written = store.Flush() || store.Flush();
  // The limit holds for every file that this process writes, so it is lifted before anything is
  // checked.
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_FALSE(written);
  // A limit on the file's size is not a full disk to the database, but it is a problem.
  EXPECT_NE(store.LastProblem(), SettingsStore::Problem::None);
  EXPECT_THAT(log_, ElementsAre(HasSubstr("could not be saved")));
  EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "old")));
  // The change is still pending after the failures, so a plain Flush writes it without another
  // Set.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::None);
  EXPECT_EQ(SettingsStore(file_).All().at("key").size(), 1u << 20);
}

// The roads by which a good copy used to be overwritten with an empty store.
TEST_F(SettingsStoreTest, AMissingFileOrAFailedRepairStillFindsTheGoodCopy) {
  // With a limit of zero no file can grow, so the store cannot write its repair and must throw.
  // What matters is that this failed start leaves the good copy alone for the next one.
  const auto startOnAFullDisk = [this] {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THAT([this] { SettingsStore store(file_); },
                testing::ThrowsMessage<Failure>(HasSubstr("cannot be opened")));
    setrlimit(RLIMIT_FSIZE, &usual);
  };
  using enum SettingsStore::Repair;
  // Each row has a name, the harm done and the repair to be reported. A missing file is taken from
  // the copy, while an empty one is there and so counts as mended. A failed start in between must
  // not change that.
  const std::vector<std::tuple<std::string, std::function<void()>, SettingsStore::Repair>> roads = {
      {"deleted", [this] { fs::remove(file_); }, TakenFromGoodCopy},
      {"cut to nothing", [this] { WriteFileAtomically(file_, ""); }, MendedFromGoodCopy},
      {"cut to nothing, then started on a full disk",
       [&] {
         WriteFileAtomically(file_, "");
         startOnAFullDisk();
       },
       MendedFromGoodCopy},
      {"deleted, then started on a full disk",
       [&] {
         fs::remove(file_);
         startOnAFullDisk();
       },
       TakenFromGoodCopy}};
  Log::SetEcho(Log::Echo::Nothing);
  for (const auto& [road, damage, repair] : roads) {
    // Both go, so that nothing from the road before can answer for this one.
    fs::remove(file_);
    fs::remove(Good());
    Save("last");
    damage();
    {
      SettingsStore store(file_);
      EXPECT_THAT(store.All(), ElementsAre(Pair("key", "last"))) << road;
      EXPECT_EQ(store.ReportRepair(), repair) << road;
      // A repair is reported once; asking again gives None.
      EXPECT_EQ(store.ReportRepair(), None) << road;
      store.Set("more", "");
      ASSERT_TRUE(store.Flush());
    }
    // The write after the repair has renewed the copy as well, so it holds the old key and the new
    // one.
    EXPECT_THAT(SettingsStore(Good()).All(), ElementsAre(Pair("key", "last"), Pair("more", ""))) << road;
  }
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
  Save("first");
  // The second save renews the good copy, so "last" and not "first" must come back below.
  Save("last");
  // Taken while the file is sound, to cut a half from it that still begins like a database.
  const std::string whole = *ReadWholeFile(file_);
  int number = 0;
  for (const std::string& damaged :
       {std::string(5000, '?'), whole.substr(0, whole.size() / 2), std::string()}) {
    WriteFileAtomically(file_, damaged);
    SettingsStore mended(file_);
    EXPECT_THAT(mended.All(), ElementsAre(Pair("key", "last")));
    EXPECT_EQ(mended.ReportRepair(), SettingsStore::Repair::MendedFromGoodCopy);
    // Every damaged file is kept byte for byte under the next number, here 1 to 3, even the empty
    // one.
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", file_.string(), ++number)), damaged);
  }
  // Now the copy is of no use either, so all that is left is an empty store.
  WriteFileAtomically(file_, "rubbish");
  WriteFileAtomically(Good(), "more rubbish");
  SettingsStore store(file_);
  EXPECT_THAT(store.All(), ElementsAre());
  EXPECT_THAT(log_.back(), HasSubstr("starting a new one"));
  EXPECT_EQ(store.ReportRepair(), SettingsStore::Repair::StartedAfresh);
  EXPECT_EQ(store.ReportRepair(), SettingsStore::Repair::None);
  // Both are kept before the first write replaces them.
  EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", file_.string(), ++number)), "rubbish");
  // The loop ended at 3, so the file becomes 4 and its good copy 5.
  EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", file_.string(), ++number)), "more rubbish");
}

TEST_F(SettingsStoreTest, OnlyTheLastDamagedCopiesAndNoDraftsAreLeftBehind) {
  Save("last");
  // Five repairs make five copies, of which the last three may stay.
  for (int damage = 1; damage <= 5; ++damage) {
    WriteFileAtomically(file_, fmt::format("rubbish {}", damage));
    // A journal beside a damaged copy belongs to it: those of 1 and 2 must go with them, and those
    // of 3 to 5 stay.
    WriteFileAtomically(file_.string() + ".damaged-" + std::to_string(damage) + "-journal", "");
    SettingsStore mended(file_);
  }
  // A link that a draft's name may hold goes, and what it points at stays as it was.
  const fs::path target = Profile::File("elsewhere");
  WriteFileAtomically(target, "untouched");
  fs::create_symlink(target, Good() + ".new");
  WriteFileAtomically(file_.string() + ".new", "left by a kill");
  SettingsStore store(file_);

  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(file_.parent_path())) {
    // The folder also holds other files, such as the link's target, which do not count here.
    if (const std::string name = entry.path().filename().string(); name.starts_with("test.db"))
      names.push_back(name);
  }
  std::ranges::sort(names);
  EXPECT_THAT(names, ElementsAre("test.db", "test.db.damaged-3", "test.db.damaged-3-journal",
                                 "test.db.damaged-4", "test.db.damaged-4-journal", "test.db.damaged-5",
                                 "test.db.damaged-5-journal", "test.db.good"));
  EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-5"), "rubbish 5");
  EXPECT_EQ(ReadWholeFile(target), "untouched");
}

// Names that someone else gave: the highest number there is, and ones that the store never writes.
TEST_F(SettingsStoreTest, DamagedCopiesFollowTheNewestWhateverTheFolderHolds) {
  Save("last");
  // The largest number that a 32-bit int holds, so the next copy cannot simply take one more.
  const std::string planted = file_.string() + ".damaged-2147483647";
  WriteFileAtomically(planted, "planted");
  WriteFileAtomically(planted + "-journal", "planted journal");
  // None of these is a plain positive number in range: they have letters, a sign, a leading zero,
  // nothing at all or too many digits. The store must neither count them nor delete them.
  const std::vector<std::string> foreign = {"abc", "", "+4", "007", "-1", "0", "99999999999", "5x"};
  for (const std::string& suffix : foreign)
    WriteFileAtomically(file_.string() + ".damaged-" + suffix, suffix);

  const auto repair = [this](int damage) {
    WriteFileAtomically(file_, fmt::format("rubbish {}", damage));
    EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "last")));
  };
  // The planted copy is renumbered to 1, which leaves 2 for the new one.
  repair(1);
  // The planted copy goes first, as the oldest, journal and all.
  EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-1"), "planted");
  EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-1-journal"), "planted journal");
  EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-2"), "rubbish 1");
  // These two become 3 and 4. With three copies allowed, the planted one at 1 is dropped, and 2 to
  // 4 remain beside the foreign names.
  repair(2);
  repair(3);

  std::vector<std::string> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(file_.parent_path())) {
    if (const std::string name = entry.path().filename().string(); name.starts_with("test.db.damaged-"))
      copies.push_back(name.substr(std::string_view("test.db.damaged-").size()));
  }
  std::vector<std::string> expected = foreign;
  expected.insert(expected.end(), {"2", "3", "4"});
  EXPECT_THAT(copies, testing::UnorderedElementsAreArray(expected));
  for (int number = 2; number <= 4; ++number) {
    // The planted copy took the first number, so each repair sits one higher than its own: 2 holds
    // "rubbish 1".
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", file_.string(), number)),
              fmt::format("rubbish {}", number - 1));
  }
  for (const std::string& suffix : foreign)
    EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-" + suffix), suffix);
}

// The database would not go through the link, and so could not write at all.
TEST_F(SettingsStoreTest, ALinkAtTheJournalsNameGoesAndWhatItPointsAtIsNeverMadeOrWritten) {
  Log::SetEcho(Log::Echo::Nothing);
  const fs::path journal = file_.string() + "-journal";
  const fs::path target = Profile::File("elsewhere");
  // Removing the journal's name first removes a link itself and not its target. Without a target
  // the link dangles, and writing through it would create the file.
  const auto plant = [&](bool targetThere) {
    fs::remove(target);
    if (targetThere) WriteFileAtomically(target, "untouched");
    fs::remove(journal);
    fs::create_symlink(target, journal);
  };
  for (const bool targetThere : {false, true}) {
    for (const bool whileOpen : {false, true}) {
      const std::string road = fmt::format("{} target, planted {}", targetThere ? "a" : "no",
                                           whileOpen ? "while the store is open" : "before it opens");
      Save("old");
      if (!whileOpen) plant(targetThere);
      {
        SettingsStore store(file_);
        // Planted after the opening, so the check has to be made again at the write and not just
        // at the start.
        if (whileOpen) plant(targetThere);
        store.Set("key", "new");
        EXPECT_TRUE(store.Flush()) << road;
      }
      EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "new"))) << road;
      EXPECT_FALSE(fs::is_symlink(journal)) << road;
      // A missing file reads as nullopt, so this also proves that a dangling link's target was not
      // created.
      EXPECT_EQ(ReadWholeFile(target), targetThere ? std::optional<std::string>("untouched") : std::nullopt)
          << road;
    }
  }
  // Two targets times two moments make four roads, with one message for each.
  EXPECT_THAT(log_, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("is a link, not a journal"))));
}

TEST_F(SettingsStoreTest, ARepairKilledAtAnyMomentIsFinishedAtTheNextStart) {
  Save("last");
  for (int round = 0; round < 40; ++round) {
    const pid_t repairer = fork();
    if (repairer == 0) {
      Log::SetEcho(Log::Echo::Nothing);
      // Damages and mends the file over and over until it is killed, so the kill may fall in the
      // damage, in the repair or between them.
      for (;;) {
        WriteFileAtomically(file_, "rubbish");
        const SettingsStore store(file_);
      }
    }
    // From 2 milliseconds up to about 17.5 in the last round, to strike at different stages.
    std::this_thread::sleep_for(std::chrono::microseconds(2'000 + round * 397));
    kill(repairer, SIGKILL);
    waitpid(repairer, nullptr, 0);
    // Whatever state the kill left, rubbish, half mended or whole, the good copy must have
    // survived to give the value back.
    ASSERT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "last"))) << "round " << round;
  }
}

// The start that mends the file, killed anywhere before what it did is told and written: the next start
// finds the file as it was and mends it again, or mended and still to be told, never mended and silent.
TEST_F(SettingsStoreTest, ARepairIsToldHoweverAKillEndsTheStartThatMadeIt) {
  using enum SettingsStore::Repair;
  // Each row has a name, the harm, the repair that must be told and the value that "key" then has,
  // where empty stands for no key.
  const std::tuple<std::string, std::function<void()>, SettingsStore::Repair, std::string> damages[] = {
      {"missing", [this] { fs::remove(file_); }, TakenFromGoodCopy, "last"},
      {"damaged", [this] { WriteFileAtomically(file_, "rubbish"); }, MendedFromGoodCopy, "last"},
      {"damaged, and its copy too",
       [this] {
         WriteFileAtomically(file_, "rubbish");
         WriteFileAtomically(Good(), "more rubbish");
       },
       StartedAfresh, ""},
      {"damaged, and its copy cut to nothing",
       [this] {
         WriteFileAtomically(file_, "rubbish");
         WriteFileAtomically(Good(), "");
       },
       StartedAfresh, ""},
      {"cut to nothing with no copy",
       [this] {
         WriteFileAtomically(file_, "");
         fs::remove(Good());
       },
       StartedAfreshWithoutCopy, ""}};
  Log::SetEcho(Log::Echo::Nothing);
  for (const auto& [damage, make, repair, value] : damages) {
    for (const fs::directory_entry& entry : fs::directory_iterator(file_.parent_path())) fs::remove(entry);
    Save("last");
    make();
    // As the game does: it tells the player, and writes what it told.
    const auto start = [this] {
      SettingsStore store(file_);
      // The report and the write belong together: the repair's number goes to disk, so a later
      // start can prove that it was told.
      store.Set("told", std::to_string(static_cast<int>(store.ReportRepair())));
      store.Flush();
    };
    const int steps = KillAtEveryStep(file_, start, [&](int step) {
      SettingsStore next(file_);
      const SettingsStore::Repair reported = next.ReportRepair();
      const std::string told = next.All().contains("told") ? next.All().at("told") : "";
      // Either this start still reports the repair, or the killed one had already written that it
      // told it.
      EXPECT_TRUE(reported == repair || told == std::to_string(static_cast<int>(repair)))
          << damage << ", killed at step " << step;
      // None is allowed for the second case, but a different repair is not.
      EXPECT_THAT(reported, testing::AnyOf(repair, None)) << damage << ", killed at step " << step;
      EXPECT_EQ(next.All().contains("key") ? next.All().at("key") : "", value) << damage << ", step " << step;
    });
    // Makes sure that the start was really interrupted at several points, as the checks above run
    // only after a kill.
    EXPECT_GT(steps, 3) << damage;
  }
}

// A kill after a write and before its good copy: a later mend from that copy says what it may lack.
TEST_F(SettingsStoreTest, AMendFromACopyOlderThanTheLastWriteIsKnownWhereverAKillFell) {
  Log::SetEcho(Log::Echo::Nothing);
  Save("old");
  const auto write = [this] {
    SettingsStore store(file_);
    store.Set("key", "new");
    store.Flush();
  };
  // What the file held after the kill, what came back once it was damaged, and whether the store
  // said that its copy was behind.
  struct Mend {
    std::string written, mended;
    bool behind;
  };
  const auto damageAndMend = [this] {
    // Read before the damage, because a kill may have left either the old value or the new one.
    const std::string written = SettingsStore(file_).All().at("key");
    WriteFileAtomically(file_, "rubbish");
    const SettingsStore store(file_);
    return Mend{written, store.All().at("key"), store.GoodCopyWasBehind()};
  };
  KillAtEveryStep(file_, write, [&](int step) {
    const Mend mend = damageAndMend();
    // Getting an older value back is allowed only if the store admits it. A kill between the write
    // and its copy gives "new" written, "old" mended and behind set.
    EXPECT_TRUE(mend.mended == mend.written || mend.behind)
        << "killed at step " << step << ", having written " << mend.written;
  });
  // With the write and its copy complete, the mend loses nothing and must not claim that it did.
  const Mend mend = damageAndMend();
  EXPECT_EQ(mend.mended, "new");
  EXPECT_FALSE(mend.behind) << "once the copy is made";
}

TEST_F(SettingsStoreTest, TheGoodCopyAnswersForAValueAndTheDamagedFileIsKeptOnce) {
  Save("good");
  SettingsStore store(file_);
  EXPECT_EQ(store.FromGoodCopy("key"), "good");
  EXPECT_EQ(store.FromGoodCopy("other"), std::nullopt);
  EXPECT_EQ(store.KeepDamagedCopy(), fs::path(file_.string() + ".damaged-1"));
  // Asking twice gives the same name and makes no second copy.
  EXPECT_EQ(store.KeepDamagedCopy(), fs::path(file_.string() + ".damaged-1"));
  EXPECT_EQ(ReadWholeFile(file_.string() + ".damaged-1"), ReadWholeFile(file_));
  WriteFileAtomically(Good(), "rubbish");
  // A good copy that cannot be read gives no value, just as a key that it lacks does.
  EXPECT_EQ(store.FromGoodCopy("key"), std::nullopt);
}

// Not the one for the other: the player would look in vain.
TEST_F(SettingsStoreTest, AFolderOrAFileThatCannotBeWrittenIsTheProblemNamed) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("karvoss-read-only-{}", getpid());
  // The others have no right to write, and the child below runs as an ordinary user, so these
  // rights are the ones that count for it.
  const fs::perms readOnlyFolder = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  const fs::perms readOnlyFile = fs::perms::owner_read | fs::perms::others_read;
  using enum SettingsStore::Problem;
  // Folder rights, file rights and the problem to be named. Where both are read-only, the folder
  // is named.
  const std::tuple<fs::perms, fs::perms, SettingsStore::Problem> cases[] = {
      {readOnlyFolder, fs::perms::all, FolderReadOnly},
      {readOnlyFolder, readOnlyFile, FolderReadOnly},
      {fs::perms::all, readOnlyFile, FileReadOnly}};
  for (const auto& [folderPermissions, file, problem] : cases) {
    fs::create_directories(folder);
    file_ = folder / "settings.db";
    Save("old");
    fs::permissions(file_, file);
    fs::permissions(folder, folderPermissions);
    // The statement runs in a child process, so giving up privileges there does not touch this
    // one, which still has to remove the folder. The child's result comes back through its error
    // output, as its memory is not shared.
    EXPECT_EXIT(
        {
          BecomeAnOrdinaryUser();
          SettingsStore store(file_);
          store.Set("key", "new");
          const bool written = store.Flush();
          fmt::print(stderr, "written: {}, problem: {}\n", written, static_cast<int>(store.LastProblem()));
          _exit(0);
        },
        testing::ExitedWithCode(0), fmt::format("written: false, problem: {}", static_cast<int>(problem)));
    fs::remove_all(folder);
  }
}

// Somebody's folder or pipe at a name that the store reads or the database opens. The database would wait on
// a pipe for as long as nothing writes into it, so an alarm ends a store that waits.
TEST_F(SettingsStoreTest, SomethingThatIsNoFileAtTheSavesNamesIsNamedAndLeftAsItIs) {
  Log::SetEcho(Log::Echo::Nothing);
  alarm(30);
  enum class Kind { Folder, Pipe };
  const auto plant = [](const fs::path& name, Kind kind) {
    fs::remove(name);
    if (kind == Kind::Folder) {
      // Something inside the folder shows later that it was not emptied or replaced, and keeps a
      // plain remove from deleting it.
      fs::create_directories(name / "kept");
    } else {
      ASSERT_EQ(mkfifo(name.c_str(), 0644), 0);
    }
  };
  const auto stillThere = [](const fs::path& name, Kind kind) {
    return kind == Kind::Folder ? fs::exists(name / "kept") : fs::is_fifo(name);
  };
  const std::string journal = file_.string() + "-journal";
  // The flag says whether the file is removed as well. The good copy is needed only when the file
  // is gone, so its two rows set it.
  const std::tuple<std::string, fs::path, Kind, bool> atTheStart[] = {
      {"a folder at the file's name", file_, Kind::Folder, true},
      {"a pipe at the file's name", file_, Kind::Pipe, true},
      {"a folder at the journal's name", journal, Kind::Folder, false},
      {"a pipe at the journal's name", journal, Kind::Pipe, false},
      {"a folder at the good copy's name, and no file", Good(), Kind::Folder, true},
      {"a pipe at the good copy's name, and no file", Good(), Kind::Pipe, true}};
  for (const auto& [road, name, kind, fileGone] : atTheStart) {
    fs::remove_all(Profile::Folder());
    Save("old");
    if (fileGone) fs::remove(file_);
    plant(name, kind);
    const std::string told =
        fmt::format("{} is {}", name.string(), kind == Kind::Folder ? "a folder" : "not a file");
    // The start must be refused with the name of what is in the way. Starting empty would hide a
    // save that is still there.
    EXPECT_THAT([&] { SettingsStore store(file_); }, testing::ThrowsMessage<Failure>(HasSubstr(told)))
        << road;
    EXPECT_TRUE(stillThere(name, kind)) << road;
    fs::remove_all(name);
    // With the obstacle gone from the journal's name, the save is found unharmed.
    if (!fileGone) EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "old"))) << road;
  }

  // Planted while the game runs: every write fails and names it, until it goes.
  for (const Kind kind : {Kind::Folder, Kind::Pipe}) {
    fs::remove_all(Profile::Folder());
    Save("old");
    log_.clear();
    SettingsStore store(file_);
    plant(journal, kind);
    store.Set("key", "new");
    EXPECT_FALSE(store.Flush());
    // The second failure for the same reason adds no message, as the log below shows.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::InTheWay);
    EXPECT_THAT(log_, ElementsAre(HasSubstr(fmt::format("could not be saved: {} is", journal))));
    EXPECT_TRUE(stillThere(journal, kind));
    fs::remove_all(journal);
    // Once the way is clear, the pending change is written without being set again.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.LastProblem(), SettingsStore::Problem::None);
    EXPECT_THAT(SettingsStore(file_).All(), ElementsAre(Pair("key", "new")));
  }
  // Cancels the alarm, which would otherwise end the process during a later test.
  alarm(0);
}

// As on a disk that has room for the save but not for its copy. The copy is then known to be older, also to
// a store that finds the file gone, until a write has renewed it.
TEST_F(SettingsStoreTest, AGoodCopyThatCannotBeRenewedIsReportedAndKnownToBeBehind) {
  Log::SetEcho(Log::Echo::Nothing);
  Save("old");
  // Kept in order to put a copy from before the next write back in place further down.
  const std::string older = ReadWholeFile(Good()).value();
  fs::remove(Good());
  // A folder with something in it cannot be replaced by a file, so renewing the copy fails while
  // the save itself succeeds.
  fs::create_directories(fs::path(Good()) / "in the way");
  {
    SettingsStore store(file_);
    EXPECT_FALSE(store.GoodCopyWasBehind());
    store.Set("key", "new");
    // Flush answers for the save alone; the failed copy is told through GoodCopyFailed and the
    // log.
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.GoodCopyFailed());
  }
  EXPECT_THAT(log_, ElementsAre(HasSubstr("its spare copy is not")));
  fs::remove_all(Good());
  // Now the only source left is the copy with "old", though "new" was the last value written.
  WriteFileAtomically(Good(), older);
  fs::remove(file_);
  {
    SettingsStore store(file_);
    EXPECT_THAT(store.All(), ElementsAre(Pair("key", "old")));
    EXPECT_TRUE(store.GoodCopyWasBehind());
    store.Set("key", "again");
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.GoodCopyFailed());
    EXPECT_TRUE(store.GoodCopyWasBehind()) << "as it was found";
  }
  fs::remove(file_);
  // The write of "again" renewed the copy, so a start from it now has lost nothing.
  const SettingsStore caughtUp(file_);
  EXPECT_THAT(caughtUp.All(), ElementsAre(Pair("key", "again")));
  EXPECT_FALSE(caughtUp.GoodCopyWasBehind());
}

TEST(Profile, RefusesAFolderThatIsInUseOrCannotBeWritten) {
  Profile::OpenTemporary();
  // A flock lock belongs to the opened file and not to the process, so opening the file a second
  // time here meets the lock just as another game would. LOCK_NB makes it fail instead of wait.
  const FileDescriptor otherGame(open(Profile::File("lock").c_str(), O_RDWR));
  EXPECT_NE(flock(otherGame.Number(), LOCK_EX | LOCK_NB), 0);

  const fs::path folder = fs::temp_directory_path() / fmt::format("karvoss-lock-test-{}", getpid());
  // Opening and closing once creates the folder with its lock file and gives the lock back, so
  // that the test can take it next.
  Profile::Open(folder);
  Profile::Close();
  const FileDescriptor firstGame(open((folder / "lock").c_str(), O_RDWR));
  ASSERT_EQ(flock(firstGame.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { Profile::Open(folder); }, testing::ThrowsMessage<Failure>(HasSubstr("already running")));
  fs::remove_all(folder);
}

// Each refusal names what the player can mend, in the words that the game uses for it once it runs.
TEST(Profile, ARefusalNamesWhatStandsInTheWay) {
  Log::SetEcho(Log::Echo::Nothing);
  const fs::path place = fs::temp_directory_path() / fmt::format("karvoss-refusal-test-{}", getpid());
  const fs::path folder = place / "profile";
  const std::string nowhere = (place / "nowhere").string();
  // Each row has a name, what is planted, the folder to open and the words that the refusal must
  // contain.
  const std::vector<std::tuple<std::string, std::function<void()>, fs::path, std::string>> cases = {
      {"a lock file that is a folder", [&] { fs::create_directories(folder / "lock"); }, folder,
       fmt::format("its lock file {} is a folder", (folder / "lock").string())},
      {"a lock file that is a link",
       [&] {
         fs::create_directories(folder);
         fs::create_symlink(nowhere, folder / "lock");
       },
       folder, fmt::format("its lock file {} is a link", (folder / "lock").string())},
      {"a link that points nowhere", [&] { fs::create_symlink(nowhere, folder); }, folder,
       fmt::format("{} is a link to {}, which does not exist", folder.string(), nowhere)},
      {"a link that points nowhere, above the folder", [&] { fs::create_symlink(nowhere, folder); },
       folder / "below", fmt::format("{} is a link to {}, which does not exist", folder.string(), nowhere)},
      {"a file where the folder goes", [&] { WriteFileAtomically(folder, ""); }, folder / "below",
       fmt::format("{} is a file, not a folder", folder.string())}};
  for (const auto& [road, plant, profile, told] : cases) {
    fs::remove_all(place);
    fs::create_directories(place);
    plant();
    EXPECT_THAT([&] { Profile::Open(profile); }, testing::ThrowsMessage<Failure>(HasSubstr(told))) << road;
    // Opening must not create the missing target through the link either.
    EXPECT_FALSE(fs::exists(nowhere)) << road;
  }

  // Another program holds the save before the game starts, and then once it runs.
  fs::remove_all(place);
  // Leaves a complete profile on disk, so that only the held file can be the reason for the
  // refusal below.
  Profile::Open(folder);
  Profile::Close();
  {
    const HeldFile other(folder / "settings.db");
    EXPECT_THAT(
        [&] { Profile::Open(folder); },
        testing::ThrowsMessage<Failure>(HasSubstr("cannot be opened (another program is using the file)")));
  }
  // The first holder has gone with its block, so the same folder opens now.
  Profile::Open(folder);
  Profile::Store().Set("key", "value");
  {
    const HeldFile other(folder / "settings.db");
    std::vector<std::string> log;
    // Listens only around this Flush, so the one message must be the one about the file in use.
    const LogListener listener([&](const LogEntry& entry) { log.push_back(entry.message); });
    EXPECT_FALSE(Profile::Store().Flush());
    EXPECT_EQ(Profile::Store().LastProblem(), SettingsStore::Problem::InUse);
    EXPECT_THAT(log, ElementsAre(HasSubstr("could not be saved: another program is using the file")));
  }
  Profile::Close();
  fs::remove_all(place);
}

}  // namespace
}  // namespace karvoss
