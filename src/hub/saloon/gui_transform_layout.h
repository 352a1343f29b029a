#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiGroup;

// One of the saloon's task givers.
class GUISaloonTaskGiverInfo : public Component {
 public:
  enum class ETypeIndication { newMission, reward, disableAll };

  int IdTaskGiver() const { return _idTaskGiver; }
  void ShowIndication(ETypeIndication indication);
  ETypeIndication Indication() const;
  void SetTutorial(bool pointedAt) { _tutorial->SetActive(pointedAt); }
  // While another giver has the word, this one fades and lets taps through.
  void SetPresence(float alpha, bool takesTaps);

  void OnCreate() override;

  Callback<int> OnClick;

 private:
  int _idTaskGiver = 0;  // The number by which tasks name it, and its place in the row.
  Ref<UiButton> _btn;
  Ref<Node> _newMissionIndication;
  Ref<Node> _rewardIndication;
  Ref<Node> _tutorial;
  Ref<UiGroup> _canvasGroup;

  KV_FIELDS(GUISaloonTaskGiverInfo, Component, _idTaskGiver, _btn, _newMissionIndication, _rewardIndication,
            _tutorial, _canvasGroup);
};

// The row of givers. A tapped one slides to this node's own position and grows, while the others fade out.
class GUITransformLayout : public Component {
 public:
  // Hidden ones too, in no fixed order.
  std::vector<Ref<GUISaloonTaskGiverInfo>> Givers() const {
    return node->GetAllInChildren<GUISaloonTaskGiverInfo>(Hidden::Include);
  }
  // Throws when there is no such giver.
  Ref<GUISaloonTaskGiverInfo> Giver(int index) const;

  // Spaces the shown givers evenly.
  void SetTransforms();
  // Does nothing while a giver is chosen or moving.
  void Choose(int index);
  // Releases the chosen giver, with the movement and the event or without both.
  void SetToAll();
  void SetToAllInstantly();
  bool IsMoving() const { return moving_.IsRunning(); }

  void OnCreate() override;

  // With the giver's number, and true when it is released.
  Event<int, bool> onChoosed;

 private:
  Routine Move(bool reverse);
  void Pose(float chosenness);

  float spacing = 200;
  float _offsetPosition = 0;  // The row's centre.

  Ref<GUISaloonTaskGiverInfo> chosen_;  // Until it is back in its place.
  float restingX_ = 0;
  RoutineHandle moving_;

  KV_FIELDS(GUITransformLayout, Component, spacing, _offsetPosition);
};

}  // namespace karvoss
