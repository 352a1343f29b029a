/*
 * Sets up an engine for each test and collects the errors logged while it runs. The constructor
 * fixes language, profile and clock before StartEngine mounts the content and seeds the random
 * numbers; the destructor undoes this and then settles the errors against the expected ones.
 * Waiting, in RunFor and RunUntil, means stepping frames through RunFrames.
 */
#include "support/scene_test.h"

#include <fstream>

#include "platform/app/application.h"
#include "platform/maths/random.h"
#include "platform/resources/resources.h"
#include "platform/scene/frames.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/storage/profile.h"
#include "platform/text/languages.h"
#include "platform/time/clock.h"

namespace karvoss {

namespace fs = std::filesystem;

SceneTest::SceneTest()
    : listener_([this](const LogEntry& entry) {
        if (entry.IsError()) errors_.push_back(entry.Text());
      }) {
  std::string pattern = fs::temp_directory_path() / "karvoss-test-XXXXXX";
  // mkdtemp writes the unique name over the six X's, so it needs a buffer it may change.
  scratch_ = mkdtemp(pattern.data());
  Log::SetEcho(Log::Echo::Nothing);
  Languages::SetDeviceCulture("en-US");
  Profile::OpenTemporary();
  Clock::Simulate(DateTime(2026, 3, 10, 12, 0, 0));
  StartEngine();
}

SceneTest::~SceneTest() {
  Application::ShutDown();
  Profile::Close();
  Clock::UseDevice();
  fs::remove_all(scratch_);
  // An expected text uses up one logged error, so an error logged twice must be expected twice.
  // Whatever is left over fails the test.
  for (const std::string& expected : expectedErrors_) {
    const auto found = std::ranges::find_if(
        errors_, [&](const std::string& error) { return error.find(expected) != error.npos; });
    if (found == errors_.end()) {
      ADD_FAILURE() << "This error was not logged: " << expected;
    } else {
      errors_.erase(found);
    }
  }
  EXPECT_THAT(errors_, testing::IsEmpty());
}

void SceneTest::StartEngine() {
  MountContent();
  // The same seed at each start gives a restarted engine the same run of random numbers.
  Random::Seed(1);
}

void SceneTest::MountContent() {
  std::vector<fs::path> folders = Resources::PackagedFolders();
  folders.push_back(scratch_ / "content");
  Resources::Mount(folders);
}

void SceneTest::Restart() {
  Application::ShutDown();
  StartEngine();
}

Ref<Node> SceneTest::Build(std::string_view json, Ref<Node> parent) {
  return Templates::Build(Json::Parse(json), parent);
}

void SceneTest::WriteContent(const std::string& name, std::string_view text) {
  const fs::path file = scratch_ / "content" / name;
  fs::create_directories(file.parent_path());
  // The unnamed stream closes at the end of this statement, so the text is on the disk before the
  // content is mounted again.
  std::ofstream(file) << text;
  MountContent();
}

void SceneTest::LoadScene(const std::string& name) {
  Scenes::Load(name);
  RunFrames(1);
}

void SceneTest::RunFrames(int count, double secondsEach) {
  for (int i = 0; i < count; ++i) Frames::Step(secondsEach);
}

// Rounds to whole frames: 0.17 s is 10.2 frames and runs 10.
void SceneTest::RunFor(double realSeconds) { RunFrames(RoundToInt(realSeconds / kFrame)); }

bool SceneTest::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  // The condition is tested before the clock, so one that holds at the start runs no frame, and
  // one met by the last frame still counts.
  for (const double end = Time::Real() + realSeconds; !condition(); RunFrames(1)) {
    if (Time::Real() >= end) return false;
  }
  return true;
}

}  // namespace karvoss
