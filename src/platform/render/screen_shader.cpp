/*
 * Finds shaders by name, keeping each answer in a map shared by the process. Misses are kept as
 * well, so a missing file is not looked for again until the map is cleared.
 */
#include "platform/render/screen_shader.h"

#include <map>

#include "platform/resources/resources.h"
#include "platform/state/process_state.h"

namespace karvoss {
namespace {

// Looked up once a name: effects ask every frame.
struct Found {
  static inline std::map<std::string, std::shared_ptr<const ScreenShader>, std::less<>> shaders;
  KV_RESETS(shaders);
};

}  // namespace

std::shared_ptr<const ScreenShader> ScreenShader::Find(std::string_view name) {
  if (const auto found = Found::shaders.find(name); found != Found::shaders.end()) return found->second;
  std::shared_ptr<const ScreenShader> shader;
  // An empty name is a miss without reading anything.
  if (!name.empty()) {
    if (std::optional<std::string> text = Resources::ReadText(fmt::format("Shaders/{}.frag", name)))
      shader = std::make_shared<ScreenShader>(std::string(name), std::move(*text));
  }
  return Found::shaders[std::string(name)] = shader;
}

}  // namespace karvoss
