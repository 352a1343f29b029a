#pragma once

namespace karvoss {

// Asks for the game's first scene. The content must be mounted; everything else follows from the next frame.
void StartGame();

}  // namespace karvoss
