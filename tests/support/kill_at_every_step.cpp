/*
 * Finds out what is left of a file when a program dies at any of its changes. The play runs in a
 * forked child that is traced from system call to system call; at the chosen change the child is
 * killed and the caller inspects the files. Each round restores the files and goes one change
 * further, until a play runs to its end.
 */
#include "support/kill_at_every_step.h"

#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <map>

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace karvoss {
namespace {

namespace fs = std::filesystem;
using Files = std::map<fs::path, std::string>;

// Matches by the start of the name, which takes in companions such as a journal or a temporary
// file. The path needs a directory part, since that is what gets listed.
Files FilesBeside(const fs::path& file) {
  Files files;
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().starts_with(file.filename().string()))
      files.emplace(entry.path(), ReadWholeFile(entry.path()).value());
  }
  return files;
}

void PutBack(const fs::path& file, const Files& files) {
  // Removing first also clears companions that the killed play left and the first state did not
  // have.
  for (const auto& [path, bytes] : FilesBeside(file)) fs::remove(path);
  for (const auto& [path, bytes] : files) WriteFileAtomically(path, bytes);
}

// A text that the traced process holds at that address.
std::string ReadText(pid_t process, uint64_t address) {
  // Zeroed and filled to at most 4095 bytes, so the text is terminated in any case.
  std::array<char, 4096> bytes{};
  const iovec local{bytes.data(), bytes.size() - 1};
  const iovec remote{reinterpret_cast<void*>(address), bytes.size() - 1};
  if (process_vm_readv(process, &local, 1, &remote, 1, 0) <= 0) return "";
  return bytes.data();
}

std::string FileOf(pid_t process, uint64_t descriptor) {
  std::error_code error;
  // A descriptor that cannot be resolved gives an empty text, which matches no file.
  return fs::read_symlink(fmt::format("/proc/{}/fd/{}", process, descriptor), error).string();
}

// The path of the file that the call is about to change, or nothing when it changes none.
std::string Changed(pid_t process, const __ptrace_syscall_info& call) {
  const auto& arguments = call.entry.args;
  const auto path = [&](int argument) { return ReadText(process, arguments[argument]); };
  switch (call.entry.nr) {
    case SYS_write:
    case SYS_writev:
    case SYS_pwrite64:
    case SYS_pwritev:
    case SYS_pwritev2:
    case SYS_ftruncate:
    case SYS_fallocate: return FileOf(process, arguments[0]);
    // Opening counts only when it may create or empty the file.
    case SYS_openat: return (arguments[2] & (O_CREAT | O_TRUNC)) ? path(1) : "";
    // Both names are returned, so a rename counts whether the file is its source or its target.
    case SYS_renameat:
    case SYS_renameat2: return path(1) + '\n' + path(3);
    case SYS_unlinkat:
    case SYS_mkdirat: return path(1);
#ifdef SYS_rename
    case SYS_open:
    case SYS_creat:
      return (call.entry.nr == SYS_creat || (arguments[1] & (O_CREAT | O_TRUNC))) ? path(0) : "";
    case SYS_rename: return path(0) + '\n' + path(1);
    case SYS_unlink:
    case SYS_rmdir:
    case SYS_mkdir:
    case SYS_truncate: return path(0);
#endif
    default: return "";
  }
}

// Stopped before it plays, and followed from there on.
pid_t StartFollowed(const std::function<void()>& play) {
  const pid_t child = fork();
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
    // Waits here until the parent has set its options, so no change is missed.
    raise(SIGSTOP);
    play();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) throw Failure("The system does not let a test follow the process that it plays in.");
  // The first option marks system call stops with 0x80, which tells them from a real SIGTRAP. The
  // second kills the child if the test itself dies.
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  return child;
}

// Whether the process was killed at the step, rather than ending first.
bool PlayUntil(int step, const std::string& within, const std::function<void()>& play, int& changes) {
  const pid_t child = StartFollowed(play);
  changes = 0;
  int status = 0;
  int passOn = 0;
  for (;;) {
    ptrace(PTRACE_SYSCALL, child, nullptr, passOn);
    waitpid(child, &status, 0);
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw Failure("the play failed ({:#x})", status);
      return false;
    }
    // Signals meant for the child are handed on at the next resume; the tracer's own stops are
    // not.
    passOn = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
    __ptrace_syscall_info call{};
    // A call stops at its entry and again at its exit. Only the entry counts, when the change has
    // not yet happened: a kill at step 3 leaves two changes made.
    if (passOn != 0 || ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof call, &call) <= 0 ||
        call.op != PTRACE_SYSCALL_INFO_ENTRY || Changed(child, call).find(within) == std::string::npos)
      continue;
    if (++changes == step) {
      kill(child, SIGKILL);
      // Once reaped, the child is gone and its file locks with it, before the caller looks.
      waitpid(child, &status, 0);
      return true;
    }
  }
}

}  // namespace

int KillAtEveryStep(const fs::path& file, const std::function<void()>& play,
                    const std::function<void(int step)>& afterKill) {
  const Files before = FilesBeside(file);
  int changes = 0;
  // With four changes, steps 1 to 4 end in a kill and the fifth play finishes, so 4 is returned
  // and the finished files stay in place.
  for (int step = 1;; ++step) {
    PutBack(file, before);
    if (!PlayUntil(step, file.string(), play, changes)) return changes;
    afterKill(step);
  }
}

}  // namespace karvoss
