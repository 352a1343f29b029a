#include "held_file.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/log/log.h"

namespace karvoss {

HeldFile::HeldFile(const std::filesystem::path& file) {
  int locked[2];
  if (pipe(locked) != 0) throw Failure("No pipe for the holder of {}", file.string());
  holder_ = fork();
  if (holder_ == 0) {
    const int held = open(file.c_str(), O_RDWR);
    struct flock whole{};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    // Ends at once when it cannot hold the file, so that the test does not wait for it.
    if (fcntl(held, F_SETLK, &whole) != 0) _exit(1);
    (void)!write(locked[1], "", 1);
    _exit(pause());
  }
  close(locked[1]);
  char byte;
  const bool holding = read(locked[0], &byte, 1) == 1;
  close(locked[0]);
  if (!holding) {
    Release();
    throw Failure("No other process could hold {}", file.string());
  }
}

void HeldFile::Release() {
  if (holder_ <= 0) return;
  kill(holder_, SIGKILL);
  waitpid(holder_, nullptr, 0);
  holder_ = -1;
}

}  // namespace karvoss
