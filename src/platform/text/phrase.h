#pragma once

#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"

namespace karvoss {

// Reads a phrase of content, such as "pop 0.3 at 0.1", word by word. What is missing throws.
class Phrase {
 public:
  explicit Phrase(std::string_view text) {
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) words_.push_back(word);
  }

  bool AtEnd() const { return next_ == words_.size(); }

  const std::string& Take() {
    if (AtEnd()) throw Failure("a word is missing");
    return words_[next_++];
  }

  bool TakeIf(std::string_view word) {
    const bool matches = !AtEnd() && words_[next_] == word;
    next_ += matches;
    return matches;
  }

  std::optional<float> TakeIfNumber() {
    if (AtEnd()) return std::nullopt;
    const char* begin = words_[next_].data();
    const char* end = begin + words_[next_].size();
    float number = 0;
    if (std::from_chars(begin, end, number).ptr != end) return std::nullopt;
    ++next_;
    return number;
  }

  float TakeNumber() {
    if (const auto number = TakeIfNumber()) return *number;
    throw Failure("a number is missing");
  }

  void RequireEnd() const {
    if (!AtEnd()) throw Failure("unexpected \"{}\"", words_[next_]);
  }

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

}  // namespace karvoss
