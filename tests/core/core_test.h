#pragma once

#include "core/app/global_game.h"
#include "core/save/levels.h"
#include "core/save/progress_game.h"
#include "core/save/shop.h"
#include "platform/time/clock.h"
#include "support/scene_test.h"

namespace karvoss {

// The game's core on small task tables of its own, so that the tests hold however the campaign is tuned. The
// tank takes 10 units and 5 for each car, and gains one in 150 s; a mission costs 3.
//
//   0 -+- 1 -+- 3 (final boss) - 11 (escort, location 2)      1 also unlocks the rescue 4 (and that 5), the
//   arena 6
//      +- 2 -+                                                and the daily missions 7 to 10, and opens a
//      mine.
class CoreTest : public SceneTest {
 protected:
  using Save = ProgressCokies;

  CoreTest();

  static Save::ProgressGame& Progress() { return Save::progressGame(); }
  static Save::Levels::LevelsItem& Mission(int id) { return *Save::levels().GetLevelByID(id); }
  static Save::Shop::Car& Car(int index) { return Save::shop().cars.at(index); }
  static std::vector<int> Activated(const Save::Levels& list = Save::levels());
  // Won once, and its reward collected.
  static void Settle(int id);
  static void Win(int id);

  // Quits, lets that much time pass and starts again.
  void ComeBackAfter(double seconds);
  void WriteTasks(const std::string& name, std::string_view rows);
  // The packaged figures with the tank above.
  static Json Figures();
};

}  // namespace karvoss
