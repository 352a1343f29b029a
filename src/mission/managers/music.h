// The mission's music fades. Volumes are the sound service's; the saved one is never changed.
#pragma once

#include "platform/scene/over_time.h"

namespace karvoss {

void RestoreMusicVolume();
// From silence to the saved volume.
Routine FadeMusicIn(float seconds, Pace pace);
// From the present volume to silence.
Routine FadeMusicOut(float seconds, Pace pace);
// For a wreck that ends a scene: fades out, stops all sound and restores the volume.
Routine LetMusicDie();

}  // namespace karvoss
