#pragma once

#include <vector>

#include "platform/maths/color.h"
#include "platform/scene/component.h"

namespace karvoss {

class LocalizedText;
class UiImage;
class UiText;

// The figures that a halloween window shows around its map.
struct HalloweenBoard {
  void Show() const;
  void CountDown() const;

  Ref<UiText> _countFuel;
  Ref<UiText> _timeEnd;  // Until the missions start afresh.
  Ref<UiText> _day;
  Ref<UiText> _dayRemains;
  Ref<UiText> _blueprints;
  Ref<UiText> _missionCountProgress;
  Ref<UiImage> _progressCar;
  Ref<UiImage> _progressLevels;
  Color _defaultTextColor;
  Color _noFuelTextColor;
  // The wordings of `_day` and `_dayRemains`; "*" stands for the number.
  Ref<LocalizedText> _localizationDay;
  Ref<LocalizedText> _localizationDays;
  Ref<Node> _plusObject;  // Says that blueprints can be bought.
  Ref<Node> _carComplete;
  std::vector<Ref<Node>> _carDisableCompleteObjects;

  KV_RECORD(HalloweenBoard, _countFuel, _timeEnd, _day, _dayRemains, _blueprints, _missionCountProgress,
            _progressCar, _progressLevels, _defaultTextColor, _noFuelTextColor, _localizationDay,
            _localizationDays, _plusObject, _carComplete, _carDisableCompleteObjects);
};

}  // namespace karvoss
