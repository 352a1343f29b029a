/*
 * Drives the garage carousel by moving its content and sending drag events, and records the page
 * changes it reports. The fixture adds its pages before Init() and listens only after the first
 * page is set, so setting up reports nothing. A final test, on the packaged cars, checks which car
 * the garage opens on as the saved progress changes.
 */
#include "garage/carousel/car_load.h"
#include "garage/carousel/horizontal_scroll_snap.h"
#include "garage/garage_test.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three pages, 600 apart.
class CarouselTest : public SceneTest {
 protected:
  CarouselTest() {
    snap = Build(R"({"UiRect": {"size": 10, "pivot": [0, 0.5]}, "Canvas": {"space": "World"},
      "UiScrollView": {"content": "Pages", "horizontal": true, "vertical": false},
      "HorizontalScrollSnap": {"Icon": "Page", "magnetTime": 0.1},
      "children": [{"name": "Pages", "UiRect": {}, "children": [{"name": "Page", "UiRect": {"size": 550}}]}]})")
               ->Get<HorizontalScrollSnap>();
    for (int i = 0; i < 3; ++i) snap->AddIco({}, 1);
    snap->Init();
    snap->SetPositionImmediate(0);
    snap->OnChange += Callback<int>::Unowned([this](int page) { reported.push_back(page); });
  }

  void Slide(float way) const {
    // A negative way moves the content left, towards later pages.
    const Ref<Node> content = snap->ScreenContainer()->node;
    content->SetLocalPosition(content->LocalPosition() + kRight * way);
  }

  void Swipe(float way, int frames) const {
    snap->OnBeginDrag({});
    snap->OnDrag({});
    Slide(way);
    RunFrames(frames);
    snap->OnEndDrag({});
    // Long enough for the content to glide to its page and stop.
    RunFor(3);
  }

  Ref<HorizontalScrollSnap> snap;
  std::vector<int> reported;
};

TEST_F(CarouselTest, HalfwayBetweenPagesTheEvenOneIsNearest) {
  // 300 / 600 = 0.5 rounds to 0 and 900 / 600 = 1.5 rounds to 2, both even, while one unit beyond
  // or short of halfway goes to page 1.
  for (const auto& [offset, page] : {std::pair{300, 0}, {301, 1}, {899, 1}, {900, 2}}) {
    snap->SetPositionImmediate(0);
    Slide(-offset);
    EXPECT_EQ(snap->CurrentScreen(), page) << offset;
  }
}

TEST_F(CarouselTest, OnlyAFastSwipeTurnsAPageItHasNotReached) {
  // 150 is a quarter of a page, so by position alone the content slides back. The same way in 20
  // frames instead of 40 counts as fast and turns the page.
  Swipe(-150, 40);
  EXPECT_THAT(reported, IsEmpty());
  Swipe(-150, 20);
  EXPECT_THAT(reported, ElementsAre(1));
  EXPECT_FALSE(snap->Lerp());
  EXPECT_NEAR(snap->CurrentIco()->Position().x, 0, 0.01);
}

TEST_F(CarouselTest, TheButtonsStopAtTheEndAndWhileBlockedButAFastSwipeDoesNot) {
  snap->SetPositionImmediate(2);
  snap->NextScreen();
  RunFor(1);
  snap->blockChange = true;
  snap->PreviousScreen();
  RunFor(1);
  EXPECT_THAT(reported, IsEmpty());
  // Blocking holds back the buttons only; this swipe still turns from page 2 to page 1.
  Swipe(150, 5);
  EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(GarageTest, TheGarageOpensOnTheCarThatMattersMost) {
  const auto entryCar = [](int requested) {
    // The list is loaded for each question because it depends on the save, and the answer is a
    // car's id, not its position.
    const std::vector<CarLoad> cars = LoadCarouselCars();
    return cars.at(ChooseEntryPosition(cars, requested)).idConfig;
  };
  const auto complete = [](int car) { SavedCar(car).bluePrint = CarConfig(car).CountBluePrint; };

  Progress().choosenCar = 6;
  EXPECT_EQ(entryCar(5), 0) << "neither boss car is on the carousel";
  Progress().choosenCar = 2;
  EXPECT_EQ(entryCar(0), 2);
  EXPECT_EQ(entryCar(5), 2);
  EXPECT_EQ(entryCar(12), 12);

  complete(5);
  EXPECT_EQ(entryCar(12), 12) << "a boss car takes over only until it has been presented";
  complete(1);
  complete(3);
  // Of two complete cars the later one wins, even over the car asked for. Once car 3 is being
  // built, car 1 is next.
  EXPECT_EQ(entryCar(12), 3);
  SavedCar(3).building = true;
  EXPECT_EQ(entryCar(12), 1);
  // Presented and complete, boss car 5 now comes before car 1.
  SavedCar(5).showPrint = 1;
  EXPECT_EQ(entryCar(12), 5);
}

}  // namespace
}  // namespace karvoss
