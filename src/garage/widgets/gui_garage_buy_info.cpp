/*
 * Runs one row of the upgrade timers. RegisterInfo ties the row to a stat, SetBought and
 * SetPressed switch between the skip button and the install button, and SetTime is fed the time
 * left from outside. Presses go out as events with the stat's key.
 */
#include "garage/widgets/gui_garage_buy_info.h"

#include "audio/music_manager.h"
#include "core/text/man_localization_manager.h"
#include "garage/cars.h"
#include "garage/widgets/showing.h"
#include "platform/text/format.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace karvoss {

KV_REGISTER(GUIGarageBuyInfo);

void GUIGarageBuyInfo::OnCreate() {
  _setButton->onClick += {this, &GUIGarageBuyInfo::Install};
  _boostButton->onClick += {this, [this] { OnBoostPressed(upKey); }};
}

void GUIGarageBuyInfo::Install() {
  // Looked up before the event, since a handler could register the row for another stat and so
  // change upKey.
  const int sound = CarStat::Find(upKey)->sound;
  OnSetPressed(upKey);
  MusicManager::SetUpgrade(sound);
}

void GUIGarageBuyInfo::RegisterInfo(const std::string& key, float time, float price, float pricePrem) {
  upKey = key;
  startTime = time;
  _priceMoney = price;
  _pricePrem = pricePrem;
  _activated = true;
  nameText->text = MANLocalizationManager::GetWord(key);
  node->SetActive(true);
}

void GUIGarageBuyInfo::Hide() {
  _activated = false;
  node->SetActive(false);
}

void GUIGarageBuyInfo::SetBought(float time) {
  startTime = time;
  _bought = true;
  SetPrice(_pricePrem);
  ShowButton(true);
}

void GUIGarageBuyInfo::SetPressed() {
  _bought = false;
  ShowButton(false);
}

void GUIGarageBuyInfo::ShowButton(bool running) const {
  SetShown(_boostButton, running);
  SetShown(_setButton, !running);
}

void GUIGarageBuyInfo::SetTime(float secondsLeft) const {
  _time->text = FormatWait(secondsLeft);
  // With 30 of 120 seconds left the bar is at 0.75. Without a duration it stays empty, which
  // avoids dividing by zero.
  _progressImg->SetFill(startTime > 0 ? 1 - secondsLeft / startTime : 0);
}

void GUIGarageBuyInfo::SetPrice(float price) {
  _pricePrem = price;
  priceMoney->text = FormatReal(price);
}

}  // namespace karvoss
