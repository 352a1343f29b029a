/*
 * Answers a download from the profile when that version is kept, and otherwise fetches it and
 * stores it. CachedDownload tries DownloadCache::Read in its constructor and creates a request
 * when nothing was found. From then on a null request_ means done, for a cache hit as well as for
 * a finished fetch. IsDone drives the request and hands its result to Finish once.
 */
#include "platform/net/download_cache.h"

#include <fmt/format.h>

#include "platform/log/log.h"
#include "platform/net/http_request.h"
#include "platform/storage/files.h"
#include "platform/storage/profile.h"

namespace karvoss {
namespace {

constexpr size_t kHexDigits = 32;

std::optional<uint64_t> ParseHex64(std::string_view digits) {
  uint64_t value = 0;
  for (const char digit : digits) {
    const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                       : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                       : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                      : -1;
    if (nibble < 0) return std::nullopt;
    // Each digit shifts the earlier ones up by four bits: "1f" gives 1, then 1 * 16 + 15 = 31.
    // Sixteen digits fill the value exactly.
    value = value << 4 | static_cast<uint64_t>(nibble);
  }
  return value;
}

// FNV-1a: the folder of an address is its hash, so that no address can name a path.
std::string AddressKey(std::string_view url) {
  uint64_t hash = 14695981039346656037ull;
  // The cast keeps bytes above 127 from being sign-extended, which would change the upper bits of
  // the hash.
  for (const char byte : url) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  return fmt::format("{:016x}", hash);
}

std::filesystem::path FileOf(const std::string& url, CacheVersion version) {
  return Profile::File("downloads") / AddressKey(url) / version.Hex();
}

}  // namespace

std::optional<CacheVersion> CacheVersion::FromHex(std::string_view text) {
  // Checked first, so that both halves below have exactly 16 digits.
  if (text.size() != kHexDigits) return std::nullopt;
  const std::optional<uint64_t> high = ParseHex64(text.substr(0, kHexDigits / 2));
  const std::optional<uint64_t> low = ParseHex64(text.substr(kHexDigits / 2));
  if (!high || !low) return std::nullopt;
  return CacheVersion{*high, *low};
}

// The zero padding keeps the text at 32 digits, so FromHex can read it back and two versions never
// share a file name.
std::string CacheVersion::Hex() const { return fmt::format("{:016x}{:016x}", high, low); }

bool DownloadCache::IsCached(const std::string& url, CacheVersion version) {
  // With an error code the query does not throw for a file system error; the version then counts
  // as not cached.
  std::error_code ignored;
  return std::filesystem::is_regular_file(FileOf(url, version), ignored);
}

std::optional<std::string> DownloadCache::Read(const std::string& url, CacheVersion version) {
  return ReadWholeFile(FileOf(url, version));
}

void DownloadCache::Keep(const std::string& url, CacheVersion version, std::string_view bytes) {
  WriteFileAtomically(FileOf(url, version), bytes);
}

CachedDownload::CachedDownload(std::string url, CacheVersion version)
    : url_(std::move(url)), version_(version) {
  if (std::optional<std::string> kept = DownloadCache::Read(url_, version_)) {
    bytes_ = std::move(*kept);
    fromCache_ = true;
  } else {
    request_ = std::make_unique<HttpRequest>(url_);
  }
}

CachedDownload::~CachedDownload() = default;

bool CachedDownload::IsDone() {
  if (!request_) return true;
  if (!request_->IsDone()) return false;
  Finish();
  // Finish still reads the request, so it is dropped afterwards. Later calls return at the top and
  // cannot store the answer twice.
  request_.reset();
  return true;
}

void CachedDownload::Finish() {
  if (!request_->Error().empty()) {
    error_ = request_->Error();
  } else if (request_->Text().empty()) {
    error_ = "The answer was empty";
  } else {
    try {
      // Stored before bytes_ is set: when Keep throws, Bytes() stays empty beside the error.
      DownloadCache::Keep(url_, version_, request_->Text());
      bytes_ = request_->Text();
    } catch (const Failure& failure) {
      error_ = failure.what();
    }
  }
}

float CachedDownload::Progress() const { return request_ ? request_->Progress() : 1; }

}  // namespace karvoss
