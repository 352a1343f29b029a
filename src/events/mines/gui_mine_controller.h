#pragma once

#include <vector>

#include "platform/maths/color.h"
#include "platform/scene/component.h"
#include "platform/time/date_time.h"

namespace karvoss {

class Animator;
class GUIMineTab;
class GUINotificationWindow;
class GUIWeekGameReward;
class MineShaft;
class UiButton;
class UiImage;
class UiText;

// The mines window. It shows amounts by the device's clock, but pays them by the trusted time.
class GUIMineController : public Component {
 public:
  // Opens the window on that mine.
  void OpenMineItem(int type);
  void CloseWindow();

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  Event<> OnCollect;

 private:
  void ShowLevel(const MineShaft& mine) const;
  void ShowPictures() const;
  void ShowLock(const MineShaft& mine) const;
  void ShowFilling(const MineShaft& mine, DateTime moment) const;

  void CollectReward();
  void CollectTime(int id, DateTime date);
  void TimeError();
  void AddAndSaveValue(const MineShaft& mine, int value);
  void UpgradeReward();

  std::vector<Ref<GUIMineTab>> _tabs;
  Ref<UiText> _lvl;
  Ref<UiText> _bankValue;
  Ref<UiText> _bankNextLevel;
  // All three by mine id.
  std::vector<Ref<Node>> _iconCurrectValue;
  std::vector<Ref<Node>> _iconNextLevelValue;
  std::vector<Ref<Node>> _iconsType;
  Ref<Node> _maxLevel;
  Ref<UiButton> _btnCollect;
  Ref<UiButton> _btnUpgrade;
  Ref<UiButton> _btnClose;
  Ref<UiText> _priceUpgrade;
  Ref<UiText> _collectValue;
  Ref<UiText> _currectTime;  // Until the mine is full.
  Ref<UiImage> _image;
  Ref<UiImage> _globalSlider;
  Ref<UiImage> _itemSlider;
  Ref<GUIWeekGameReward> _rewardAnimation;
  Ref<Node> _parentUpgrade;
  Ref<Node> _upgradeButton;
  Color _notMoneyColor;
  Color _currectMoneyColor;
  Ref<GUINotificationWindow> _notInternet;
  Ref<Node> _lockParent;
  Ref<Node> _levelParent;
  Ref<Node> _buttons;
  Ref<UiText> _needOpenLevel;
  // Bursts that play when shown, and hide themselves.
  Ref<Node> _upgradeEffect;
  Ref<Node> _collectEffect;
  Ref<Animator> _btnAnimatorUpgrade;
  Ref<Animator> _btnAnimatorCollect;
  Ref<Node> _tintLoad;  // Stops taps while the time is being fetched.

  int _selectedType = 0;  // The mine on show.

  KV_FIELDS(GUIMineController, Component, _tabs, _lvl, _bankValue, _bankNextLevel, _iconCurrectValue,
            _iconNextLevelValue, _iconsType, _maxLevel, _btnCollect, _btnUpgrade, _btnClose, _priceUpgrade,
            _collectValue, _currectTime, _image, _globalSlider, _itemSlider, _rewardAnimation, _parentUpgrade,
            _upgradeButton, _notMoneyColor, _currectMoneyColor, _notInternet, _lockParent, _levelParent,
            _buttons, _needOpenLevel, _upgradeEffect, _collectEffect, _btnAnimatorUpgrade,
            _btnAnimatorCollect, _tintLoad, OpenMineItem);
};

}  // namespace karvoss
