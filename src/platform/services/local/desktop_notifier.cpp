/*
 * Keeps reminders in memory and checks them at the end of each frame. Scheduling and cancelling
 * only change the maps and set a flag; the frame's run shows what is due and then writes the list
 * once, however many changes there were. A due reminder moves from the pending map to the shown
 * one, which keeps its notice open.
 */
#include "platform/services/local/desktop_notifier.h"

#include "platform/log/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/frames.h"
#include "platform/services/desktop.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"
#include "platform/time/clock.h"

namespace karvoss {
namespace {

// The notifier made last; the frame system has no object of its own to call.
DesktopNotifier* running = nullptr;

}  // namespace

KV_SYSTEM(Phase::EndOfFrame, &DesktopNotifier::RunAll);

DesktopNotifier::DesktopNotifier() : file_(Profile::File("notifications.json")) { running = this; }

DesktopNotifier::~DesktopNotifier() {
  WriteListIfChanged();
  // A newer notifier may have taken the place already, and it must stay registered.
  if (running == this) running = nullptr;
}

void DesktopNotifier::RunAll() {
  if (!running) return;
  running->ShowDue();
  running->WriteListIfChanged();
}

int DesktopNotifier::Schedule(const Notification& notification) {
  pending_[nextId_] = notification;
  changed_ = true;
  return nextId_++;
}

void DesktopNotifier::Cancel(int id) {
  changed_ |= pending_.erase(id) > 0;
  // Dropping the handle takes a notice that is already on the desktop down again. The file lists
  // pending reminders only, so this alone needs no write.
  shown_.erase(id);
}

void DesktopNotifier::CancelAll() {
  changed_ |= !pending_.empty();
  pending_.clear();
  shown_.clear();
}

void DesktopNotifier::ShowDue() {
  changed_ |= 0 < std::erase_if(pending_, [this](const auto& entry) {
                const auto& [id, notification] = entry;
                // A time equal to now counts as due, and so does one that is long past.
                if (notification.fireTime > Clock::LocalNow()) return false;
                const auto icon = Resources::FindFile("Notifications/" + notification.largeIcon + ".svg");
                shown_[id] = Services::Get<Desktop>().ShowNotice(notification.title, notification.text,
                                                                 icon.value_or(""));
                return true;
              });
}

void DesktopNotifier::WriteListIfChanged() {
  // The flag is cleared before the write, so a failure is logged once and not in every frame; the
  // next change brings the next attempt.
  if (!std::exchange(changed_, false)) return;
  Json::Array list;
  for (const auto& [id, notification] : pending_) {
    list.push_back(Json::Object{{"channel", notification.channel},
                                {"channelName", channelNames_[notification.channel]},
                                {"localTime", notification.fireTime.Format("yyyy-MM-dd HH:mm:ss")},
                                {"title", notification.title},
                                {"text", notification.text}});
  }
  try {
    WriteFileAtomically(file_, Json(list).Dump(2));
  } catch (const Failure& failure) {
    Log::Warning("{}", failure.what());
  }
}

}  // namespace karvoss
