/*
 * Runs each registered source on a new queue; the list is built on first use, so static
 * initialisers can register in any order.
 */
#include "platform/render/draw_queue.h"

namespace karvoss {
namespace {

std::vector<void (*)(DrawQueue&)>& Sources() {
  static std::vector<void (*)(DrawQueue&)> sources;
  return sources;
}

}  // namespace

DrawQueue DrawQueue::Collect() {
  DrawQueue queue;
  for (auto source : Sources()) source(queue);
  return queue;
}

bool DrawQueue::AddSource(void (*source)(DrawQueue&)) {
  Sources().push_back(source);
  return true;
}

}  // namespace karvoss
