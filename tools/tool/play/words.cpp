/*
 * Cuts a line into words up front but fills in variables only when a word is taken. Each word
 * remembers whether it was quoted, which keeps it from being read as a keyword or a number.
 */
#include "tool/play/words.h"

#include "platform/log/log.h"
#include "platform/scene/format/variables.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

// Blanks within brackets belong to the word: "$(coins + 5)", "[1, 2, 0]".
size_t WordLength(std::string_view line) {
  // Kinds of bracket are counted together, not matched. In `$(coins + 5) > 3` the depth is 1 at
  // both inner blanks, so the word is 12 long; a bracket left open takes the rest of the line.
  int depth = 0;
  size_t length = 0;
  for (; length < line.size() && (depth > 0 || line[length] != ' '); ++length) {
    if (Contains("([{", line.substr(length, 1))) ++depth;
    if (Contains(")]}", line.substr(length, 1))) --depth;
  }
  return length;
}

}  // namespace

Words::Words(std::string_view line, const Json* variables) : variables_(variables) {
  // A # starts a comment only where a word would begin: `a#b` is one word.
  for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
    const bool quoted = line.starts_with('"');
    const size_t end = quoted ? line.find('"', 1) : WordLength(line);
    if (end == line.npos) throw Failure("a quotation is not closed");
    words_.push_back({std::string(quoted ? line.substr(1, end - 1) : line.substr(0, end)), quoted});
    line.remove_prefix(quoted ? end + 1 : end);
  }
}

bool Words::IsSubstitution() const {
  return !IsEmpty() && !words_.front().quoted && words_.front().text.starts_with("$(");
}

bool Words::Skip(std::string_view keyword) {
  // Looks at the word as written, before variables are filled in, so a value that happens to be
  // "not" is no keyword.
  if (IsEmpty() || words_.front().quoted || words_.front().text != keyword) return false;
  words_.pop_front();
  return true;
}

double Words::TakeTrailing(std::string_view keyword, double fallback) {
  if (words_.size() < 2 || words_[words_.size() - 2].text != keyword) return fallback;
  // Brings the pair to the front, where Number reads: `coins > 3 within 10` becomes `within 10
  // coins > 3`, and `coins > 3` is left.
  std::rotate(words_.begin(), words_.end() - 2, words_.end());
  words_.pop_front();
  return Number();
}

std::string Words::Text() {
  if (IsEmpty()) throw Failure("the line ends too early");
  const Json word = variables_ ? Substitute(words_.front().text, *variables_) : Json(words_.front().text);
  words_.pop_front();
  return word.IsString() ? word.AsString() : word.Dump();
}

double Words::Number() { return Value().AsDouble(); }

Json Words::Value() {
  // Must be read before Text, which removes the word. An unquoted 12 becomes a number, a quoted
  // one stays a text.
  const bool quoted = !IsEmpty() && words_.front().quoted;
  const std::string text = Text();
  const bool isJson = ParseDouble(text) || text == "true" || text == "false" || text.starts_with('[') ||
                      text.starts_with('{');
  return !quoted && isJson ? Json::Parse(text) : Json(text);
}

void Words::ExpectEnd() const {
  if (!IsEmpty()) throw Failure("\"{}\" is one word too many", words_.front().text);
}

}  // namespace karvoss
