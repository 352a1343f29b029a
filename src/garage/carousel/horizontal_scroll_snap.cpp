/*
 * Moves a scroll view's content so that it rests with one page current. Pages are added first;
 * `Init` then lays them out and records the content position that belongs to each. A drag stops
 * the glide, its end picks a recorded position as the target, and the frame update eases the
 * content there and tells the listeners of page changes on the way. The current page is not stored
 * but worked out from the content's offset.
 */
#include "garage/carousel/horizontal_scroll_snap.h"

#include "garage/view/gui_garage_view.h"
#include "platform/render/screen.h"
#include "platform/scene/templates.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_scroll_view.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kArrivedWithin = 0.005f;
constexpr float kBulletsWithin = 10;

}  // namespace

KV_REGISTER(HorizontalScrollSnap);

Ref<Node> HorizontalScrollSnap::AddIco(Ref<Node> car, float customScale) {
  const Ref<Node> page = Instantiate(Icon, Icon->Parent());
  // The first frame gives the page its own scale back, which is what enlarges the car.
  page->SetLocalScale(Vec3{1 / customScale});
  if (car) {
    // Read before the car changes parent and set again as its local rotation, so the car keeps
    // this angle relative to the page and turns with it.
    const Quat rotation = car->Rotation();
    // The car keeps its world size here. At a `customScale` of 2 the page stands at 0.5, so the
    // car is twice as large once the page is back at 1.
    car->SetParent(page);
    car->SetLocalRotation(rotation);
    car->SetLocalPosition(icoPos);
  }
  return page;
}

void HorizontalScrollSnap::Init() {
  Icon->SetActive(false);
  // Out of the content, whose children are all taken for pages in `SizeContent`.
  Icon->SetParent(node);
  _scroll_rect = node->Get<UiScrollView>();
  _screensContainer = _scroll_rect->content;
  // First, since it fills `_ico`, on which `LastPage()` and the steps below depend.
  SizeContent();
  RecordPagePositions();
  ChangeBulletsInfo(CurrentScreen());
  for (int i = 0; i <= LastPage(); ++i) {
    // Three pages 200 wide with gaps of 50 in a content 500 wide stand at -250, 0 and 250.
    _ico[i]->SetLocalPosition({(_ico[i]->Width() + Offset) * i - _screensContainer->Width() / 2, 0});
  }
  if (NextButton) NextButton->onClick += {this, &HorizontalScrollSnap::NextScreen};
  if (PrevButton) PrevButton->onClick += {this, &HorizontalScrollSnap::PreviousScreen};
  _inited = true;
}

void HorizontalScrollSnap::SizeContent() {
  if (AutoOffset) Offset = Screen::Width();
  for (const Ref<Node>& page : _screensContainer->node->Children()) _ico.push_back(UiRect::Of(page));
  // A single page would make `LastPage()` 0, and the page fractions and the page width are divided
  // by it.
  if (LastPage() < 1) throw Failure("a carousel needs at least two pages");

  // The way from the first page to the last, not the width of all: three pages of 200 with gaps of
  // 50 give 2 * 250 = 500.
  const float way = LastPage() * (Offset + _ico.back()->Width());
  if (StretchPanels) {
    for (const Ref<UiRect>& page : _ico) page->SetSize(UiRect::AreaOf(node).Size());
  }
  _screensContainer->SetOffsets(_screensContainer->OffsetMin(), {way, _screensContainer->OffsetMax().y});
  _containerSize = TruncateToInt(way);
}

void HorizontalScrollSnap::RecordPagePositions() {
  for (int i = 0; i <= LastPage(); ++i) {
    // The scroll view itself is asked where the content goes: three pages are at 0, 0.5 and 1 of
    // the way.
    _scroll_rect->SetHorizontalPosition(static_cast<float>(i) / LastPage());
    _positions.push_back(ContentPosition());
  }
  // Measuring has scrolled to the last page, so this goes to the starting one; screen 1 is
  // fraction 0.
  _scroll_rect->SetHorizontalPosition(static_cast<float>(_startingScreen - 1) / LastPage());
}

Vec3 HorizontalScrollSnap::ContentPosition() const { return _screensContainer->node->LocalPosition(); }

int HorizontalScrollSnap::CurrentScreen() const {
  // The upper limit keeps an overshoot beyond the last page on that page.
  const float scrolled = Clamp(std::abs(_screensContainer->OffsetMin().x), 1.f, _containerSize - 1.f);
  const int pageWidth = _containerSize / LastPage();
  // With 500 for three pages, a page is 250 wide, so 130 scrolled gives 0.52 and page 1 is
  // current.
  return RoundToInt(scrolled / pageWidth);
}

Ref<Node> HorizontalScrollSnap::CurrentIco() const { return _ico.at(CurrentScreen())->node; }

Vec3 HorizontalScrollSnap::FindClosestFrom(Vec3 position) const {
  return std::ranges::min(_positions, {}, [position](Vec3 page) { return Distance(page, position); });
}

float HorizontalScrollSnap::NearProgress() const {
  // At a radius of 50, being 10 off gives 0.6, 25 off gives 0 and 50 off gives -1.
  return (Radius - 2 * std::abs(FindClosestFrom(ContentPosition()).x - ContentPosition().x)) / Radius;
}

void HorizontalScrollSnap::ChangeBulletsInfo(int page) const {
  if (!Pagination) return;
  for (int i = 0; i < Pagination->ChildCount(); ++i) Pagination->Child(i)->Get<UiToggle>()->SetOn(i == page);
}

void HorizontalScrollSnap::NextScreen() {
  if (!blockChange) Start(TurnPage(1));
}

void HorizontalScrollSnap::PreviousScreen() {
  if (!blockChange) Start(TurnPage(-1));
}

Routine HorizontalScrollSnap::TurnPage(int step) {
  while (view && view->BlockAnim) co_await EndOfFrame();
  // The page is read after the wait, so the step counts from whichever is current by then.
  SetPosition(CurrentScreen() + step);
}

void HorizontalScrollSnap::SetPosition(int page) {
  // The swipe commands can ask for a page before the first or after the last.
  page = Clamp(page, 0, LastPage());
  GlideTo(_positions.at(page));
  ChangeBulletsInfo(page);
}

void HorizontalScrollSnap::SetPositionImmediate(int page) {
  // Noted before the event, so a later glide does not announce the same page again through
  // `OnChange`.
  sendedCar = Clamp(page, 0, LastPage());
  // A glide that is still running would otherwise pull the content back to its old target.
  _lerp_target = _positions.at(sendedCar);
  _screensContainer->node->SetLocalPosition(_lerp_target);
  OnChangeImmediate(sendedCar);
}

// A page button that would lead past the first or last page would do nothing, so it looks it.
void HorizontalScrollSnap::DimButtonsAtTheEnds() const {
  const int page = CurrentScreen();
  if (NextButton) NextButton->interactable = page < LastPage();
  if (PrevButton) PrevButton->interactable = page > 0;
}

void HorizontalScrollSnap::GlideTo(Vec3 target) {
  _lerp = true;
  _lerp_target = target;
}

void HorizontalScrollSnap::OnFrame() {
  if (!_inited) return;
  DimButtonsAtTheEnds();
  ScaleIcons();
  if (_lerp) Glide();
  if (!_startDrag) ++_fastSwipeCounter;
}

void HorizontalScrollSnap::ScaleIcons() const {
  for (const Ref<UiRect>& page : _ico) {
    const float away = std::abs(page->node->LocalPosition().x + ContentPosition().x);
    // At a radius of 50, a page is full size up to 25 from the centre and reaches the smallest
    // scale, 0.8, at 31.25. The inner lower limit of 1 avoids a division by zero.
    const float scale = Clamp(Radius / Clamp(away, 1.f, Radius) / 2, minIcoScale, maxIcoScale);
    // An untouched pose spares the bodies of the cars a teleport.
    if (const Vec3 wanted{scale, scale, 1}; page->node->LocalScale() != wanted)
      page->node->SetLocalScale(wanted);
  }
}

void HorizontalScrollSnap::Glide() {
  const Ref<Node> content = _screensContainer->node;
  if (std::abs(_scroll_rect->velocity.x) < MagniteVelocity) {
    // Qualified because the member `Lerp()` hides the free function. At 60 frames a second and 0.5
    // seconds, each frame covers 1/30 of what is left.
    content->SetLocalPosition(karvoss::Lerp(ContentPosition(), _lerp_target, Time::Delta() / magnetTime));
    if (const int page = CurrentScreen(); std::exchange(sendedCar, page) != page) OnChange(page);
  } else {
    // While the view still coasts fast, the target keeps moving to the nearest page.
    _lerp_target = FindClosestFrom(ContentPosition());
  }

  const float left = Distance(ContentPosition(), _lerp_target);
  // Easing alone would never end, so the last bit is a jump, which also stops the scroll view's
  // own motion.
  if (left < kArrivedWithin) {
    content->SetLocalPosition(_lerp_target);
    _scroll_rect->velocity = {};
    _lerp = false;
  }
  // Further away, a glide past other pages would light their bullets on the way.
  if (left < kBulletsWithin) ChangeBulletsInfo(CurrentScreen());
}

void HorizontalScrollSnap::OnBeginDrag(const PointerEvent&) {
  if (!_inited) return;
  _startPosition = ContentPosition();
  _currentScreen = CurrentScreen();
  _fastSwipeCounter = 0;
  _startDrag = false;
}

void HorizontalScrollSnap::OnDrag(const PointerEvent& event) {
  if (blockChange) return;
  _lerp = false;
  // A move that comes without a begin event, as after a drag has ended, starts a drag of its own.
  if (_startDrag) OnBeginDrag(event);
}

void HorizontalScrollSnap::OnEndDrag(const PointerEvent&) {
  if (!_inited) return;
  _startDrag = true;
  if (!_scroll_rect->horizontal) return;

  // Positive when the content went left, which is towards the next page.
  const float leftwards = _startPosition.x - ContentPosition().x;
  const bool isFast =
      UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget && std::abs(leftwards) > FastSwipeThreshold;
  // By default, 120 units within 12 frames turn one page on from where the drag began, even if the
  // old page is still the nearest. A slower drag settles on the nearest.
  if (!isFast) return GlideTo(FindClosestFrom(ContentPosition()));
  leftwards > 0 ? NextScreenCommand() : PrevScreenCommand();
}

}  // namespace karvoss
