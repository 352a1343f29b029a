#pragma once

#include <sys/types.h>

#include <filesystem>

namespace karvoss {

// Another program that holds a write lock on the whole of a file, as a database tool does in a transaction,
// from when it is made until it goes out of scope.
class HeldFile {
 public:
  explicit HeldFile(const std::filesystem::path& file);
  ~HeldFile() { Release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  void Release();

 private:
  pid_t holder_ = -1;
};

}  // namespace karvoss
