#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace karvoss {

class HttpRequest;

// Which copy of a download is meant: a plain number, or a hash of 32 hexadecimal digits.
struct CacheVersion {
  uint64_t high = 0;
  uint64_t low = 0;

  static CacheVersion Number(uint32_t number) { return {0, number}; }
  // Nothing unless the text is exactly 32 hexadecimal digits.
  static std::optional<CacheVersion> FromHex(std::string_view text);
  std::string Hex() const;

  bool operator==(const CacheVersion&) const = default;
};

// Downloads kept in the profile by address and version, so that each version is fetched once. Only a whole
// answer is ever kept; the address never becomes a part of a path.
class DownloadCache {
 public:
  static bool IsCached(const std::string& url, CacheVersion version);
  // Nothing when that version is not kept.
  static std::optional<std::string> Read(const std::string& url, CacheVersion version);
  // Throws a Failure when it cannot be written.
  static void Keep(const std::string& url, CacheVersion version, std::string_view bytes);
};

// One download through the cache that never blocks: ask IsDone() once a frame. A kept version is answered
// at once; otherwise the address is fetched and, when the whole answer came, kept.
class CachedDownload {
 public:
  CachedDownload(std::string url, CacheVersion version);
  ~CachedDownload();

  bool IsDone();
  // Empty until done, and after any failure.
  const std::string& Bytes() const { return bytes_; }
  // Why it failed; empty when it did not.
  const std::string& Error() const { return error_; }
  bool FromCache() const { return fromCache_; }
  // In 0..1.
  float Progress() const;

 private:
  void Finish();

  std::string url_;
  CacheVersion version_;
  std::unique_ptr<HttpRequest> request_;
  std::string bytes_;
  std::string error_;
  bool fromCache_ = false;
};

}  // namespace karvoss
