/*
 * Small helpers that the garage widgets share for showing nodes, running animators and formatting
 * counts and times.
 */
#include "garage/widgets/showing.h"

#include "core/helpers/helpers.h"
#include "platform/animation/animator.h"
#include "platform/time/clock.h"

namespace karvoss {

void ShowOnlyKey(const std::vector<BluePrintIco>& icons, std::string_view key) {
  for (const BluePrintIco& icon : icons) icon.go->SetActive(icon.key == key);
}

void SetAnimated(Ref<Animator> animator, bool animated) {
  // Rebinds while the animator is still on; one that is already off is left as it is.
  if (!animated && animator->IsEnabled()) animator->Rebind();
  animator->SetEnabled(animated);
}

void ReplayEffect(Ref<Node> effect) {
  // Switching off first makes an effect that is already showing start again.
  effect->SetActive(false);
  effect->SetActive(true);
}

std::string FormatShare(int count, int of) { return fmt::format("{}/{}", count, of); }
std::string FormatWait(float seconds) { return Helpers::TimeToString(seconds, true, true); }
// Negative once the moment has passed, which callers use to tell that a wait is over.
float SecondsUntil(DateTime utc) { return static_cast<float>((utc - Clock::UtcNow()).TotalSeconds()); }

}  // namespace karvoss
