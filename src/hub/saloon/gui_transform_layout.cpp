/*
 * Lays out the row of task givers and moves a tapped one to the middle and back. A tap reaches
 * Choose, and Move reports it and drives Pose from frame to frame. chosen_ stays set from the tap
 * until SetToAllInstantly has put the giver back, which keeps further taps from choosing another.
 */
#include "hub/saloon/gui_transform_layout.h"

#include "platform/scene/over_time.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace karvoss {
namespace {

constexpr float kMoveTime = 0.2f;
constexpr float kChosenScale = 1.1f;

void SetX(Ref<Node> element, float x) {
  const Ref<UiRect> rect = UiRect::Of(element);
  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

KV_REGISTER(GUISaloonTaskGiverInfo, GUITransformLayout);

void GUISaloonTaskGiverInfo::OnCreate() {
  // OnClick is read at the tap, so the layout may assign it before or after this runs.
  _btn->onClick += {this, [this] { OnClick(_idTaskGiver); }};
}

void GUISaloonTaskGiverInfo::ShowIndication(ETypeIndication indication) {
  _newMissionIndication->SetActive(indication == ETypeIndication::newMission);
  _rewardIndication->SetActive(indication == ETypeIndication::reward);
}

GUISaloonTaskGiverInfo::ETypeIndication GUISaloonTaskGiverInfo::Indication() const {
  if (_rewardIndication->IsActive()) return ETypeIndication::reward;
  return _newMissionIndication->IsActive() ? ETypeIndication::newMission : ETypeIndication::disableAll;
}

void GUISaloonTaskGiverInfo::SetPresence(float alpha, bool takesTaps) {
  _canvasGroup->alpha = alpha;
  _canvasGroup->takesHits = takesTaps;
}

void GUITransformLayout::OnCreate() {
  for (const auto& giver : Givers()) giver->OnClick = {this, &GUITransformLayout::Choose};
}

Ref<GUISaloonTaskGiverInfo> GUITransformLayout::Giver(int index) const {
  for (const auto& giver : Givers()) {
    if (giver->IdTaskGiver() == index) return giver;
  }
  throw Failure("the saloon has no task giver {}", index);
}

void GUITransformLayout::SetTransforms() {
  std::vector<Ref<Node>> shown = node->Children();
  std::erase_if(shown, [](Ref<Node> child) { return !child->IsActive(); });
  // Three shown givers at a spacing of 200 stand at -200, 0 and 200, two at -100 and 100. The cast
  // matters: the size is unsigned, and 1 minus it would wrap round.
  float x = _offsetPosition + spacing * (1 - static_cast<float>(shown.size())) / 2;
  for (const Ref<Node>& child : shown) SetX(child, std::exchange(x, x + spacing));
}

void GUITransformLayout::Choose(int index) {
  if (chosen_) return;
  chosen_ = Giver(index);
  // Noted before the first Pose moves the giver, as the way back ends here.
  restingX_ = UiRect::Of(chosen_->node)->AnchoredPosition().x;
  chosen_->node->MoveToLastSibling();
  moving_ = Start(Move(false));
}

void GUITransformLayout::SetToAll() {
  if (chosen_ && !IsMoving()) moving_ = Start(Move(true));
}

void GUITransformLayout::SetToAllInstantly() {
  if (!chosen_) return;
  moving_.Stop();
  // Pose needs chosen_, so it is cleared last. The sibling index goes back too, because
  // SetTransforms places givers in that order.
  Pose(0);
  chosen_->node->SetSiblingIndex(chosen_->IdTaskGiver());
  chosen_ = nullptr;
}

Routine GUITransformLayout::Move(bool reverse) {
  // Listeners hear of a choice or a release before anything moves.
  onChoosed(chosen_->IdTaskGiver(), reverse);
  co_await OverTime(kMoveTime, [this, reverse](float t) { Pose(reverse ? 1 - t : t); });
  if (reverse) SetToAllInstantly();
}

void GUITransformLayout::Pose(float chosenness) {
  SetX(chosen_->node, Lerp(restingX_, 0.f, chosenness));
  chosen_->node->SetLocalScale(Vec3{Lerp(1.f, kChosenScale, chosenness)});
  for (const auto& giver : Givers()) {
    // Halfway from -200, the chosen giver is at -100 with scale 1.05 and the others have alpha
    // 0.5. They take taps again only at exactly 0.
    if (giver != chosen_) giver->SetPresence(1 - chosenness, chosenness == 0);
  }
}

}  // namespace karvoss
