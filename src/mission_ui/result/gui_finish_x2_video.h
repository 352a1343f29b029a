#pragma once

#include "platform/scene/component.h"

namespace karvoss {

class UiButton;
class UiImage;
class UiText;

// Offers twice the mission's earnings for watching a video.
class GUIFinishX2Video : public Component {
 public:
  Callback<int> OnWatchComplete;  // With the amount that was offered.
  Callback<> OnNoVideo;

  void Init(int rewardValue);
  void WatchVideo();

 private:
  void VideoComplete(bool res);
  void NoVideo() { OnNoVideo(); }

  Ref<UiButton> _watchVideo;
  Ref<UiText> _valueWin, _txtWatch;
  Ref<Node> _txtDouble;
  Ref<UiImage> _icoVideo;
  int _rewardValue = 0;

  KV_FIELDS(GUIFinishX2Video, Component, _watchVideo, _valueWin, _txtWatch, _txtDouble, _icoVideo);
};

}  // namespace karvoss
