#pragma once

#include "mission_ui/common/widgets.h"
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

// Small steps that the widgets of the garage and the shop share.
namespace karvoss {

class Animator;

// An object that stands for one stat.
struct BluePrintIco {
  Ref<Node> go;
  std::string key;

  KV_RECORD(BluePrintIco, go, key);
};

void ShowOnlyKey(const std::vector<BluePrintIco>& icons, std::string_view key);
// A stopped animator goes back to its pose at rest.
void SetAnimated(Ref<Animator> animator, bool animated);
// Starts an effect that plays whenever it is shown.
void ReplayEffect(Ref<Node> effect);
// "3/5".
std::string FormatShare(int count, int of);
// A duration in words, rounded up to whole seconds; empty for none.
std::string FormatWait(float seconds);
float SecondsUntil(DateTime utc);

}  // namespace karvoss
