/*
 * Reaches the desktop through xdg-open and libnotify, and reads the machine's names from the
 * kernel. Links and notices both depend on one flag for the whole process, which Connect sets and
 * nothing here clears. A notice that cannot be shown ends up in the log.
 */
#include "platform/services/local/linux_desktop.h"

#include <libnotify/notify.h>
#include <sys/utsname.h>

#include "platform/log/log.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

bool connected = false;

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

// Runs when the last holder of a shown notice lets go: takes it off the screen, then gives up the
// reference.
void CloseNotice(NotifyNotification* notice) {
  notify_notification_close(notice, nullptr);
  g_object_unref(notice);
}

}  // namespace

void LinuxDesktop::Connect() { connected = true; }

void LinuxDesktop::OpenUrl(const std::string& address) {
  if (address.empty()) return;
  // The opener would take anything else for an option or a file to run.
  if (!IsHttpUrl(address) && !address.starts_with("mailto:"))
    return Log::Warning("A link is no web or mail address.");
  if (!connected) return Log::Info("A link was not opened, since the game has no window: {}", address);

  std::string program = "xdg-open";
  std::string argument = address;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  // No shell is involved, so characters such as "&" in an address reach the opener unchanged.
  // Success means only that the program started, not that the link opened.
  if (!g_spawn_async(nullptr, arguments, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr)) {
    Log::Warning("Cannot open the link: xdg-open did not start.");
  }
}

std::shared_ptr<void> LinuxDesktop::ShowNotice(const std::string& title, const std::string& text,
                                               const std::string& icon) {
  // The library is initialized once, on the first notice, whose title then serves as the
  // application's name.
  if (connected && (notify_is_initted() || notify_init(title.c_str()))) {
    NotifyNotification* notice = notify_notification_new(title.c_str(), text.c_str(), icon.c_str());
    if (notify_notification_show(notice, nullptr)) return {notice, &CloseNotice};
    // No shared pointer has taken over the notice here, so its reference is given back by hand.
    g_object_unref(notice);
  }
  Log::Info("{}: {}", title, text);
  return nullptr;
}

std::string LinuxDesktop::DeviceModel() const {
  const std::string product(Trim(ReadWholeFile("/sys/devices/virtual/dmi/id/product_name").value_or("")));
  // A missing or blank product name gives way to the processor type, such as "x86_64".
  return product.empty() ? SystemNames().machine : product;
}

std::string LinuxDesktop::OperatingSystem() const {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

}  // namespace karvoss
