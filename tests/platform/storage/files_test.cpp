#include "platform/storage/files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "platform/storage/profile.h"

namespace {

namespace fs = std::filesystem;

// What was synced, in order, while a test listens.
std::vector<fs::path>* synced = nullptr;

}  // namespace

// Stands in for the system's own in this program, and hands on to it.
extern "C" int fsync(int descriptor) {
  static const auto systemSync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (synced) synced->push_back(fs::read_symlink(fmt::format("/proc/self/fd/{}", descriptor)));
  return systemSync(descriptor);
}

namespace karvoss {
namespace {

// Otherwise a power cut after the write may bring back the old name, and with it the old content.
TEST(WriteFileAtomically, PutsTheFolderOnTheDiskAfterTheFileAndAFolderItMadeInItsParent) {
  Profile::OpenTemporary();
  const fs::path file = fs::canonical(Profile::Folder()) / "cloud" / "kv.xml";
  std::vector<fs::path> heard;
  synced = &heard;
  WriteFileAtomically(file, "old");
  WriteFileAtomically(file, "new");
  synced = nullptr;
  const fs::path draft = file.string() + ".new";
  const fs::path folder = file.parent_path();
  EXPECT_THAT(heard, testing::ElementsAre(folder.parent_path(), draft, folder, draft, folder));
  EXPECT_EQ(ReadWholeFile(file), "new");
}

// A kill may leave a draft behind, and anyone who can write the folder may plant a link at its name.
TEST(WriteFileAtomically, ReplacesWhatStandsAtTheDraftsNameInsteadOfWritingThroughIt) {
  Profile::OpenTemporary();
  const fs::path folder = Profile::Folder();
  const fs::path file = folder / "settings.db.good";
  const fs::path draft = file.string() + ".new";
  const fs::path elsewhere = folder / "elsewhere";
  WriteFileAtomically(elsewhere, "kept");
  fs::create_symlink(elsewhere, draft);
  WriteFileAtomically(file, "saved");
  EXPECT_EQ(ReadWholeFile(elsewhere), "kept");
  EXPECT_EQ(ReadWholeFile(file), "saved");
  EXPECT_FALSE(fs::is_symlink(file));

  WriteFileAtomically(draft, "a longer draft that a kill left");
  WriteFileAtomically(file, "new");
  EXPECT_EQ(ReadWholeFile(file), "new");
  EXPECT_FALSE(fs::exists(draft));
}

}  // namespace
}  // namespace karvoss
