#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer/pointer_handlers.h"

namespace karvoss {

class GUIGarageView;
class UiButton;
class UiRect;
class UiScrollView;

// Turns the scroll view on its node into a carousel that comes to rest on whole pages. The pages stand at the
// view's left edge when they are current. Distances are in the content's units.
class HorizontalScrollSnap : public Component, public DragHandler {
 public:
  Event<int> OnChange;           // While gliding, whenever another page becomes the nearest.
  Event<int> OnChangeImmediate;  // After a jump.
  bool blockChange = false;      // The page buttons and drag moves are ignored.

  // Adds a page that holds the car, which turns with the page and has `customScale` times its size.
  Ref<Node> AddIco(Ref<Node> car, float customScale);
  // Once, after all pages have been added. There must be two at least.
  void Init();

  int CurrentScreen() const;
  Ref<Node> CurrentIco() const;
  Ref<UiRect> ScreenContainer() const { return _screensContainer; }
  bool Lerp() const { return _lerp; }
  // 1 while a page is centred, falling to 0 and below between pages.
  float NearProgress() const;

  void NextScreen();
  void PreviousScreen();
  // These two count from the page where the drag began.
  void NextScreenCommand() { SetPosition(_currentScreen + 1); }
  void PrevScreenCommand() { SetPosition(_currentScreen - 1); }
  void SetPosition(int page);
  void SetPositionImmediate(int page);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnFrame() override;

 private:
  int LastPage() const { return static_cast<int>(_ico.size()) - 1; }
  void DimButtonsAtTheEnds() const;
  Vec3 ContentPosition() const;
  Vec3 FindClosestFrom(Vec3 position) const;
  void SizeContent();
  void RecordPagePositions();
  void ChangeBulletsInfo(int page) const;
  void ScaleIcons() const;
  void GlideTo(Vec3 target);
  void Glide();
  Routine TurnPage(int step);

  Ref<Node> Icon;        // The template of a page; the content's only child.
  Ref<Node> Pagination;  // Optional, as are the next three: the parent of one toggle for each page.
  Ref<UiButton> NextButton;
  Ref<UiButton> PrevButton;
  Ref<GUIGarageView> view;
  int _startingScreen = 1;  // Counts from 1.
  bool UseFastSwipe = true;
  int FastSwipeThreshold = 100;  // The way that a fast swipe must cover,
  int _fastSwipeTarget = 30;     // and the most frames that it may take.
  bool StretchPanels = false;    // Pages take the carousel's own size.
  bool AutoOffset = false;       // The gap is the screen's width.
  int Offset = 50;               // The gap between pages.
  float Radius = 50;             // Pages shrink over this distance from the centre.
  float minIcoScale = 0.8f;
  float maxIcoScale = 1;
  Vec3 icoPos{};              // Of a car within its page.
  float MagniteVelocity = 5;  // The glide waits until the scroll view coasts slower than this.
  float magnetTime = 0.5f;    // Seconds; the glide's time constant.

  Ref<UiScrollView> _scroll_rect;
  Ref<UiRect> _screensContainer;
  std::vector<Ref<UiRect>> _ico;
  std::vector<Vec3> _positions;  // Of the content, for each page to be current.
  int _containerSize = 0;
  bool _inited = false;

  bool _lerp = false;
  Vec3 _lerp_target{};
  int sendedCar = -1;  // The page that listeners last heard of.

  bool _startDrag = true;  // The next move begins a drag.
  Vec3 _startPosition{};
  int _currentScreen = 0;
  int _fastSwipeCounter = 0;  // Frames since the drag began.

  KV_FIELDS(HorizontalScrollSnap, Component, Icon, Pagination, NextButton, PrevButton, view, _startingScreen,
            UseFastSwipe, FastSwipeThreshold, _fastSwipeTarget, StretchPanels, AutoOffset, Offset, Radius,
            minIcoScale, maxIcoScale, icoPos, MagniteVelocity, magnetTime, blockChange);
};

}  // namespace karvoss
