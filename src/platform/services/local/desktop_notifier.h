#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/services/notifier.h"

namespace karvoss {

// Lists the pending reminders in the profile's "notifications.json", and shows each on the desktop when its
// time comes. That takes a running game: nothing fires once it has quit.
class DesktopNotifier : public Notifier {
 public:
  DesktopNotifier();
  ~DesktopNotifier() override;

  void RegisterChannel(const NotificationChannel& channel) override {
    channelNames_[channel.id] = channel.name;
  }
  int Schedule(const Notification& notification) override;
  void Cancel(int id) override;
  void CancelAll() override;

  // Called in every frame.
  static void RunAll();

 private:
  void ShowDue();
  void WriteListIfChanged();

  std::filesystem::path file_;
  std::map<std::string, std::string> channelNames_;
  std::map<int, Notification> pending_;
  std::map<int, std::shared_ptr<void>> shown_;
  int nextId_ = 0;
  bool changed_ = true;  // The file may still list an earlier run's reminders.
};

}  // namespace karvoss
