#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/core_test.h"
#include "core/save/achievements.h"
#include "core/save/save_notice.h"
#include "core/save/shop.h"
#include "platform/maths/random.h"
#include "platform/scene/search.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/storage/settings.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_text.h"
#include "support/held_file.h"
#include "support/kill_at_every_step.h"
#include "support/ordinary_user.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string kShopKey = "ProgressCokies+Shop+_shop";

// The game's own save on a real folder, read back as a new process would read it.
class SaveOnDiskTest : public CoreTest {
 protected:
  // Quits the game in this process and starts it on the folder. Quitting saves into the profile that was
  // open, so that one goes first.
  void Launch() {
    Restart();
    Profile::Open(folder_);
    GlobalGame::Init();
  }

  // Plays in a process of its own, which `play` ends however it likes.
  template <class Play>
  pid_t PlayElsewhere(Play play) {
    Restart();
    Profile::Close();  // A profile open here would be shared with the child, lock and all.
    const pid_t game = fork();
    if (game == 0) {
      Launch();
      play();
      _exit(0);
    }
    return game;
  }

  static void Earn(int amount) {
    Save::shop().money = Progress().score = amount;
    Save::Save();
  }

  // A disk on which nothing more fits.
  static void FillDisk(bool full) {
    static const rlimit usual = [] {
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      return limit;
    }();
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, full ? &nothing : &usual);
  }

  // Turns over the bits of every occurrence of the text, as a failing disk might.
  static void Damage(const fs::path& file, std::string_view text) {
    std::string bytes = ReadWholeFile(file).value();
    for (size_t at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) {
      for (char& byte : std::span(bytes).subspan(at, text.size())) byte = static_cast<char>(~byte);
    }
    WriteFileAtomically(file, bytes);
  }

  // What the save's notice says, or nothing while it is hidden.
  static std::string Told() {
    const Ref<SaveNotice> notice = FindFirst<SaveNotice>();
    return notice ? notice->message->text : "";
  }

  const fs::path folder_ = Scratch() / "profile";
  const fs::path file_ = folder_ / "settings.db";
};

TEST_F(SaveOnDiskTest, AGameKilledAtAnyMomentStartsAgainWithItsLastSavedProgress) {
  for (int round = 1; round <= 12; ++round) {
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t game = PlayElsewhere([&] {
      for (int amount = round * 10'000;; ++amount) {
        Earn(amount);
        if (Settings::Flush()) (void)!write(told[1], &amount, sizeof amount);
      }
    });
    close(told[1]);
    int saved = 0;
    ASSERT_EQ(read(told[0], &saved, sizeof saved), static_cast<ssize_t>(sizeof saved));
    std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 30'000)));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    for (int later; read(told[0], &later, sizeof later) == sizeof later;) saved = later;
    close(told[0]);

    Launch();
    // The write that was under way may have been finished before its news was sent.
    EXPECT_THAT(Save::shop().money, testing::AnyOf(saved, saved + 1)) << "round " << round;
    EXPECT_EQ(Progress().score, Save::shop().money) << "records of one save belong together";
  }
}

TEST_F(SaveOnDiskTest, AFullDiskLosesOnlyWhatItCouldNotTakeAndIsWrittenOnceThereIsRoom) {
  const pid_t game = PlayElsewhere([] {
    Earn(100);
    Settings::Flush();
    FillDisk(true);
    Earn(200);
    RunFor(10);
  });
  waitpid(game, nullptr, 0);
  Launch();
  EXPECT_EQ(Save::shop().money, 100);

  ExpectError("could not be saved");
  FillDisk(true);
  Earn(300);
  RunFor(10);
  FillDisk(false);
  RunFor(6);
  EXPECT_THAT(SettingsStore(folder_ / "settings.db").All().at(kShopKey), HasSubstr("<money>300</money>"));
}

TEST_F(SaveOnDiskTest, ADamagedRecordIsMendedFromTheGoodCopyOrLostAndThePlayerToldOnce) {
  Launch();
  Earn(5000);
  Win(0);
  Restart();
  Profile::Close();
  Damage(file_, "<money>");
  Damage(file_, "<Achievements>");
  Damage(folder_ / "settings.db.good", "<Achievements>");
  const std::string damaged = ReadWholeFile(file_).value();
  for (const char* field : {"_shop", "_achivs"}) {
    ExpectError("Deserialization save error");
    ExpectError(fmt::format("error read save {} ", field));
  }

  Launch();
  EXPECT_EQ(Save::shop().money, 5000);
  EXPECT_TRUE(Mission(0).won);
  EXPECT_EQ(Save::achivs().Magnat.currentCount, 0);
  EXPECT_THAT(Told(), testing::AllOf(HasSubstr("mended from its spare copy: coins, gems and cars."),
                                     HasSubstr("could not be mended, so it starts again: achievements."),
                                     HasSubstr(folder_.string())));
  EXPECT_EQ(ReadWholeFile(folder_ / "settings.db.damaged-1"), damaged);
  FindFirst<SaveNotice>()->ok->onClick();
  RunFor(1);
  EXPECT_THAT(SettingsStore(file_).All().at(kShopKey), HasSubstr("<money>5000</money>"));
  Launch();
  EXPECT_EQ(Told(), "");
  EXPECT_FALSE(fs::exists(folder_ / "settings.db.damaged-2"));
}

// Each refusal is named for what the player can do about it.
TEST_F(SaveOnDiskTest, AWriteThatIsRefusedIsToldToThePlayerOnceAndByWhatRefusedIt) {
  Launch();
  Restart();
  Profile::Close();
  fs::permissions(Scratch(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const fs::perms readOnly = fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec;
  const struct {
    fs::perms folder, file;
    const char* told;
  } cases[] = {{readOnly, fs::perms::all, "the folder .*/profile cannot be written"},
               {fs::perms::all, fs::perms::owner_read | fs::perms::others_read,
                "the file .*/profile/settings.db cannot be written"}};
  for (const auto& [folder, file, told] : cases) {
    fs::permissions(folder_ / "lock", fs::perms::all);
    fs::permissions(file_, file);
    fs::permissions(folder_, folder);
    EXPECT_EXIT(
        {
          BecomeAnOrdinaryUser();
          Launch();
          Earn(100);
          RunFor(1);
          const std::string first = Told();
          FindFirst<SaveNotice>()->ok->onClick();
          RunFor(12);
          fmt::print(stderr, "told: {}\nagain: \"{}\"\n", first, Told());
          _exit(0);
        },
        testing::ExitedWithCode(0),
        fmt::format("told: Your progress cannot be saved: {}\\..*\nagain: \"\"", told));
    fs::permissions(folder_, fs::perms::all);
  }
}

TEST_F(SaveOnDiskTest, ASaveThatAnotherProgramHoldsIsToldAsSuch) {
  Launch();
  HeldFile other(file_);
  ExpectError("could not be saved: another program is using the file");
  Earn(100);
  RunFor(1);
  EXPECT_THAT(Told(), HasSubstr("another program is using the file " + file_.string()));
  other.Release();
  RunFor(6);
  EXPECT_THAT(SettingsStore(file_).All().at(kShopKey), HasSubstr("<money>100</money>"));
}

TEST_F(SaveOnDiskTest, AFolderAtTheJournalsNameIsToldByNameUntilItGoes) {
  Launch();
  const fs::path journal = folder_ / "settings.db-journal";
  fs::create_directories(journal / "kept");
  ExpectError(fmt::format("could not be saved: {} is a folder, not a file", journal.string()));
  Earn(100);
  RunFor(1);
  EXPECT_THAT(Told(),
              HasSubstr(fmt::format("cannot be saved: {} stands where the save keeps its journal, and "
                                    "is not a file: remove it.",
                                    journal.string())));
  fs::remove_all(journal);
  RunFor(6);
  EXPECT_THAT(SettingsStore(file_).All().at(kShopKey), HasSubstr("<money>100</money>"));
}

// Until the player has closed it: a game killed while it shows tells it again.
TEST_F(SaveOnDiskTest, ANoticeOfTheSaveOutlivesAKillUntilItIsClosed) {
  Launch();
  Earn(5000);
  Restart();
  Profile::Close();
  Damage(file_, "SQLite format 3");
  Damage(folder_ / "settings.db.good", "SQLite format 3");
  const auto playAndDie = [this](bool close) {
    waitpid(PlayElsewhere([close] {
              RunFor(0.1);
              if (close) FindFirst<SaveNotice>()->ok->onClick();
              RunFor(close ? 0.1 : 0.9);
            }),
            nullptr, 0);
  };
  playAndDie(false);
  playAndDie(false);
  Launch();
  EXPECT_THAT(Told(), testing::StartsWith("Your save and its spare copy could not be read"));
  EXPECT_EQ(Save::shop().money, 0);
  Restart();
  Profile::Close();
  playAndDie(true);
  Launch();
  EXPECT_EQ(Told(), "");
}

// As a part of it is.
TEST_F(SaveOnDiskTest, AWholeSaveTakenFromTheGoodCopyIsToldToThePlayer) {
  const std::pair<std::function<void()>, std::string> damages[] = {
      {[this] { fs::remove(file_); }, "Your save was missing, and was taken from its spare copy."},
      {[this] { WriteFileAtomically(file_, "rubbish"); },
       "Your save was damaged, and was mended from its spare copy.\n\nThe damaged file is kept in"}};
  for (const auto& [damage, told] : damages) {
    Launch();
    Earn(200);
    Restart();
    Profile::Close();
    damage();
    Launch();
    EXPECT_EQ(Save::shop().money, 200);
    EXPECT_THAT(Told(), testing::StartsWith(told));
    FindFirst<SaveNotice>()->ok->onClick();
  }
}

// The start that mends the save, killed at any step before its notice is written: the next start mends it
// again or finds it mended, and tells the player either way.
TEST_F(SaveOnDiskTest, TheNoticeOfAMendedSaveOutlivesAKillAtAnyStepOfTheStartThatMendedIt) {
  const fs::path good = folder_ / "settings.db.good";
  const struct {
    std::function<void()> damage;
    const char* told;
    int money;
  } damages[] = {
      {[this] { fs::remove(file_); }, "Your save was missing, and was taken from its spare copy.", 5000},
      {[this] { Damage(file_, "SQLite format 3"); }, "Your save was damaged, and was mended", 5000},
      {[&] {
         Damage(file_, "SQLite format 3");
         Damage(good, "SQLite format 3");
       },
       "Your save and its spare copy could not be read, so a new game has begun.", 0},
      {[&] {
         WriteFileAtomically(file_, "");
         fs::remove(good);
       },
       "Your save could not be read, and there was no spare copy to mend it from", 0}};
  for (const auto& [damage, told, money] : damages) {
    fs::remove_all(folder_);
    Launch();
    Earn(5000);
    Restart();
    Profile::Close();
    damage();
    const int steps = KillAtEveryStep(
        file_,
        [this] {
          Launch();
          RunFor(0.2);
        },
        [&](int step) {
          Launch();
          EXPECT_THAT(Told(), testing::StartsWith(told)) << "killed at step " << step;
          EXPECT_EQ(Save::shop().money, money) << "killed at step " << step;
          Restart();
          Profile::Close();
        });
    EXPECT_GT(steps, 3) << told;
  }
}

// A disk that takes the save but not its spare copy: the player hears of it, and of what a mend from that
// older copy may lack.
TEST_F(SaveOnDiskTest, AGoodCopyThatFallsBehindIsToldAndSoIsAMendFromIt) {
  const fs::path good = folder_ / "settings.db.good";
  Launch();
  Earn(100);
  Restart();
  Profile::Close();
  const std::string older = ReadWholeFile(good).value();
  fs::remove(good);
  fs::create_directories(good / "in the way");

  Launch();
  Earn(200);
  RunFor(1);
  EXPECT_THAT(Told(), HasSubstr("its spare copy could not be updated"));
  Restart();
  Profile::Close();
  fs::remove_all(good);
  WriteFileAtomically(good, older);
  fs::remove(file_);
  Launch();
  EXPECT_EQ(Save::shop().money, 100);
  EXPECT_THAT(Told(), HasSubstr("The spare copy is older than your last save"));
  FindFirst<SaveNotice>()->ok->onClick();

  // Once it has caught up, a mend from it lacks nothing.
  RunFor(1);
  Restart();
  Profile::Close();
  fs::remove(file_);
  Launch();
  EXPECT_THAT(Told(), testing::Not(HasSubstr("older")));
}

TEST_F(SaveOnDiskTest, ADamagedSaveIsSetAsideAndTheLastGoodCopyPlayed) {
  Launch();
  Earn(200);
  Restart();  // Which saves, and makes a good copy.
  Profile::Close();
  const fs::path file = folder_ / "settings.db";
  const std::string whole = ReadWholeFile(file).value();
  WriteFileAtomically(file, whole.substr(0, whole.size() / 2));

  Launch();
  EXPECT_EQ(Save::shop().money, 200);
  EXPECT_EQ(Progress().score, 200);
  EXPECT_EQ(ReadWholeFile(folder_ / "settings.db.damaged-1"), whole.substr(0, whole.size() / 2));
}

}  // namespace
}  // namespace karvoss
