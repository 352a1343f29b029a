/*
 * Fades a lamp to the colour chosen for a car, and remembers the target so that asking for the
 * same colour again does not restart the fade.
 */
#include "garage/extras/light_changer_anim.h"

#include "core/helpers/helpers.h"
#include "garage/cars.h"
#include "platform/render/light.h"

namespace karvoss {

KV_REGISTER(LightChangerAnim);

Color LightChangerAnim::GetColor(int idCar) const {
  if (idCar == Helpers::HALLOWEENEVENTCAR) return halloweenColor;
  return SavedCar(idCar).isSpecialCar ? otherColor : defaultColor;
}

void LightChangerAnim::TurnTo(Color color) {
  if (std::exchange(showColor, color) == color) return;
  _tween.Stop();
  // Starts from the lamp's present colour, so a fade cut short turns without a jump.
  _tween = Start(Blend(currentLight->color, color));
}

Routine LightChangerAnim::Blend(Color from, Color to) {
  for (float elapsed = 0; elapsed < needTime; elapsed += Time::UnscaledDelta()) {
    currentLight->color = Lerp(from, to, elapsed / needTime);
    co_await NextFrame();
  }
  // The loop ends without drawing the full blend, so the exact target is set here; with needTime
  // at 0 this is the only step.
  currentLight->color = to;
}

}  // namespace karvoss
