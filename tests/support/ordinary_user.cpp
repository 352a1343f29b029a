/*
 * Drops root for user and group 65534, the group first because changing it still needs root.
 */
#include "support/ordinary_user.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace karvoss {

void BecomeAnOrdinaryUser() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
    fmt::print(stderr, "cannot give up root: {}\n", std::strerror(errno));
    _exit(2);
  }
}

}  // namespace karvoss
