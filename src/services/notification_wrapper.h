#pragma once

#include "platform/scene/component.h"
#include "platform/text/languages.h"

namespace karvoss {

// Reminds the player of timers that run out while the game is in the background. Every change of focus
// cancels all reminders, and a loss schedules a fresh set.
class NotificationWrapper : public Component {
 public:
  static constexpr const char* TITLENAME = "Karvoss";

  // A reminder's number picks its channel.
  static constexpr int IDFUELTANK = 0;
  static constexpr int IDUPGRADECOMPLETE = 1;
  static constexpr int IDOPENFIRSTCHEST = 2;
  static constexpr int IDOPENNEXTCHEST = 3;
  static constexpr int IDBOSSISNEAR = 4;
  static constexpr int IDREADYTOBUILD = 5;
  static constexpr int IDTIMESPECIAL = 7;
  static constexpr int IDBOSSCARCOMPLETE = 8;
  static constexpr int IDMINECOMPLETE = 13;

  static Ref<NotificationWrapper> Instance();
  static Ref<NotificationWrapper> Init() { return Instance(); }
  // A desktop asks for no permission, so this only waits a frame.
  static Routine RequestAuthorization();
  // Registers the channels.
  static void InitAndroid();

  void ScheduleNotification(int id, const std::string& text, int delaySeconds);
  void CancelAllNotifications();
  void CancelNotificationByID(int id);

  void TestNotification(float seconds);
  // Five minutes, and an hour, before the second timed offer closes.
  void SetNotificationTimeMegapacksMinut();
  void SetNotificationTimeMegapacks();
  // When the first resting special car can be played again, if there will be fuel for it.
  void BossCarNotification();

  void OnFocus(bool focused) override;

 private:
  void Remind(int id, const CodeText& key, double delaySeconds);
  void RemindOfOffer(int minutesBefore);

  void FuelNotification();
  void BossIsNear();
  void BossActive();
  void SetNotificationOpenFirstChest();
  void SetNotificationUpgrade();
  void SetNotificationOpenNextBox();
  void SetNotificationReadyToBuild();
  void SetNotificationMineFilled();
};

}  // namespace karvoss
