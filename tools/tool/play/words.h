#pragma once

#include <deque>
#include <string>

#include "platform/json/json.h"

namespace karvoss {

// The words of one line of a script, taken from the front. Asking for what is not there throws.
class Words {
 public:
  // Blanks part words, double quotes join them, and # starts a comment. `variables` fill in "$(...)".
  explicit Words(std::string_view line, const Json* variables = nullptr);

  bool IsEmpty() const { return words_.empty(); }
  // Whether the next word is a "$(...)" to be filled in.
  bool IsSubstitution() const;
  // Takes the next word only if it is this one, unquoted.
  bool Skip(std::string_view keyword);
  // Takes "keyword NUMBER" from the end of the line.
  double TakeTrailing(std::string_view keyword, double fallback);

  std::string Text();
  double Number();
  double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
  // A number, true, false, a list or an object where the word reads as one; otherwise a text.
  Json Value();
  void ExpectEnd() const;

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::deque<Word> words_;
  const Json* variables_;
};

}  // namespace karvoss
