#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/scene/component.h"

namespace karvoss {

// A running engine without a window: the packaged content with a scratch folder laid over it, an empty scene,
// an empty profile, and a simulated clock that starts at noon on 10 March 2026.
// Any logged error fails the test unless it was expected.
class SceneTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  SceneTest();
  ~SceneTest() override;

  // Builds a node written in the scene format.
  static Ref<Node> Build(std::string_view json, Ref<Node> parent = {});
  // Adds a file to the content, such as "Crate.template.json".
  void WriteContent(const std::string& name, std::string_view text);
  // Asks for the scene and runs the frame that loads it.
  static void LoadScene(const std::string& name);

  static void RunFrames(int count, double secondsEach = kFrame);
  static void RunFor(double realSeconds);
  // False when the time ran out first.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, double realSeconds = 10);

  // Quits and starts afresh, as a new process would.
  void Restart();
  // One error that contains the text must be logged, before or after this call.
  void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

  // Removed after the test.
  const std::filesystem::path& Scratch() const { return scratch_; }

 private:
  void StartEngine();
  void MountContent();

  std::filesystem::path scratch_;
  std::vector<std::string> errors_;
  std::vector<std::string> expectedErrors_;
  LogListener listener_;
};

}  // namespace karvoss
