/*
 * Shows an amount and a button that requests the reward video, then passes the outcome to the
 * owner's callbacks, which must be set before the button can be pressed.
 */
#include "mission_ui/result/gui_finish_x2_video.h"

#include "core/app/global_game.h"
#include "core/text/man_localization_manager.h"
#include "mission_ui/common/widgets.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "services/advert_wrapper.h"

namespace karvoss {
namespace {

const CodeText kSelect{"SELECT"};
const CodeText kWatch{"Watch AD"};

}  // namespace

KV_REGISTER(GUIFinishX2Video);

void GUIFinishX2Video::Init(int rewardValue) {
  _rewardValue = rewardValue;
  _valueWin->SetNumber(rewardValue);
  // Init may run again on the same button, and without the clearing one tap would then send two
  // requests.
  _watchVideo->onClick.Clear();
  _watchVideo->onClick += {this, &GUIFinishX2Video::WatchVideo};
  const bool adFree = GlobalGame::Instance()->isNBO;
  _txtWatch->text = MANLocalizationManager::GetWord(adFree ? kSelect : kWatch);
  SetShown({_txtDouble, _icoVideo}, !adFree);
  node->SetActive(true);
}

void GUIFinishX2Video::WatchVideo() {
  AdvertWrapper::instance()->SendRequestRewardVideoEvent(
      AdvertWrapper::eRewardVideoType::FinishX2Video, {this, &GUIFinishX2Video::VideoComplete},
      {this, &GUIFinishX2Video::NoVideo}, "GUIFinishX2Video");
}

void GUIFinishX2Video::VideoComplete(bool res) {
  // A false result raises neither callback and leaves the offer as it stands.
  if (res) OnWatchComplete(_rewardValue);
}

}  // namespace karvoss
