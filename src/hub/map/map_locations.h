// What the map shows of a whole location.
#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class Animator;
class UiImage;
class UiText;

// The clouds over a location that the player has not reached.
class FogLocationObj : public Component {
 public:
  // Fades the clouds out one after another; the node stays shown.
  void Hide() { Start(FadeAll()); }

  void OnEnable() override;

 private:
  Routine FadeAll();

  std::vector<Ref<UiImage>> allFogs;

  KV_FIELDS(FogLocationObj, Component, allFogs);
};

// Shows the fogs beyond the reached location and hides those revealed before. Returns the fogs over the
// locations reached since, which are booked as revealed and are left to fade.
std::vector<Ref<FogLocationObj>> RevealReachedFogs(const std::vector<Ref<FogLocationObj>>& fogs, int reached);

// How far a location has been played, counting four wins a mission.
class GUIMapPercentsLocation : public Component {
 public:
  void OnEnable() override;

 private:
  Ref<UiText> textField;
  int location = 1;

  KV_FIELDS(GUIMapPercentsLocation, Component, textField, location);
};

// The way to a location's boss. The screens keep it up to date, but choosing a location hides it.
class GUIBossProgress : public Component {
 public:
  void ActiveLocation(int location);
  void SetProgress(float need);

  void OnDisable() override;

  bool activate = false;  // The boss's mission has not been taken yet.

 private:
  Ref<UiImage> progress;
  Ref<UiImage> bossImage;
  Ref<Animator> bossAnimator;
  std::vector<int> bossPortraits;  // By location: a position in the table of avatars.
  Color origin;
  Color bossColor;

  KV_FIELDS(GUIBossProgress, Component, progress, bossImage, bossAnimator, bossPortraits, origin, bossColor);
};

}  // namespace karvoss
