/*
 * Keeps one size for the whole process and raises each side to at least 1, so that Aspect does not
 * divide by zero.
 */
#include "platform/render/screen.h"

#include "platform/state/process_state.h"

namespace karvoss {
namespace {

struct ScreenState {
  static inline glm::ivec2 size{1280, 720};
  KV_RESETS(size);
};

}  // namespace

int Screen::Width() { return ScreenState::size.x; }
int Screen::Height() { return ScreenState::size.y; }
void Screen::SetSize(int width, int height) { ScreenState::size = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace karvoss
