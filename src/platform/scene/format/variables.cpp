/*
 * Puts variables into the texts of a JSON value. Substitute walks the value and hands its texts,
 * member names included, to SubstituteText, which has an Expression read each "$(...)". Expression
 * is a recursive descent parser: Sum calls Product, Product calls Term, and Term returns to Sum
 * for parentheses. They consume what they read from rest_, so Rest() tells where the plain text
 * goes on.
 */
#include "platform/scene/format/variables.h"

#include <charconv>

#include "platform/log/log.h"

namespace karvoss {
namespace {

// Reads one expression from the front of a text.
class Expression {
 public:
  Expression(std::string_view text, const Json& variables) : rest_(text), variables_(variables) {}

  std::string_view Rest() const { return rest_; }

  Json Term() {
    // The sign binds tighter than the operators, so -2 * 3 is (-2) * 3.
    if (Skip('-')) return Number(-Term().AsDouble());
    if (!Skip('('))
      return !rest_.empty() && (std::isdigit(rest_[0]) || rest_[0] == '.') ? Literal() : Variable();
    Json value = Sum();
    if (!Skip(')')) throw Failure("expected \")\" before \"{}\"", rest_);
    return value;
  }

 private:
  // Whole results become integers, so 6 / 2 gives the integer 3 while 7 / 2 stays 3.5. The bound
  // keeps the cast within the range of int64_t.
  static Json Number(double value) {
    const bool isWhole = value == std::trunc(value) && std::abs(value) < 1e15;
    return isWhole ? Json(static_cast<int64_t>(value)) : Json(value);
  }

  // Spaces are dropped even when the symbol does not follow, so Term can look at rest_[0]
  // directly.
  bool Skip(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  Json Sum() {
    // The loop groups from the left: 10 - 4 - 3 is 3, not 9.
    for (Json value = Product();;) {
      if (Skip('+')) {
        value = Number(value.AsDouble() + Product().AsDouble());
      } else if (Skip('-')) {
        value = Number(value.AsDouble() - Product().AsDouble());
      } else {
        return value;
      }
    }
  }

  Json Product() {
    for (Json value = Term();;) {
      if (Skip('*')) {
        value = Number(value.AsDouble() * Term().AsDouble());
      } else if (Skip('/')) {
        value = Number(value.AsDouble() / Term().AsDouble());
      } else if (Skip('%')) {
        // fmod keeps the sign of the left side: -1 % 4 is -1, not 3.
        value = Number(std::fmod(value.AsDouble(), Term().AsDouble()));
      } else {
        return value;
      }
    }
  }

  Json Literal() {
    double value = 0;
    rest_.remove_prefix(std::from_chars(rest_.begin(), rest_.end(), value).ptr - rest_.begin());
    return Number(value);
  }

  // A name, and after it any number of [index] to pick from a list.
  Json Variable() {
    const auto end =
        std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const std::string_view name(rest_.begin(), end);
    const Json* variable = variables_.Find(name);
    if (!variable) throw Failure("there is no variable \"{}\"", name);
    rest_.remove_prefix(name.size());
    while (Skip('[')) {
      // The index may be a whole sum, as in list[i + 1].
      variable = &variable->At(static_cast<size_t>(Sum().AsInt()));
      if (!Skip(']')) throw Failure("expected \"]\" before \"{}\"", rest_);
    }
    return *variable;
  }

  std::string_view rest_;
  const Json& variables_;
};

Json SubstituteText(std::string_view text, const Json& variables) {
  std::string result;
  const size_t length = text.size();
  for (size_t mark = text.find("$("); mark != text.npos; mark = text.find("$(")) {
    // Starts at the parenthesis, so that Term reads up to the matching one and no further.
    Expression expression(text.substr(mark + 1), variables);
    Json value = expression.Term();
    // The value keeps its kind only when the expression is the whole text. The size check rules
    // out the second half of "$(a)$(b)", which also starts at 0 and leaves nothing over.
    if (mark == 0 && text.size() == length && expression.Rest().empty()) return value;
    result.append(text.substr(0, mark)).append(value.IsString() ? value.AsString() : value.Dump());
    // Inserted text is not scanned again, so a "$(" inside a variable's value stays as it is.
    text = expression.Rest();
  }
  return result.append(text);
}

}  // namespace

Json Substitute(const Json& value, const Json& variables) {
  if (value.IsString()) return SubstituteText(value.AsString(), variables);
  if (value.IsArray()) {
    Json::Array items;
    for (const Json& item : value.Items()) items.push_back(Substitute(item, variables));
    return items;
  }
  if (!value.IsObject()) return value;
  Json::Object members;
  for (const auto& [name, member] : value.Members()) {
    members.push_back({SubstituteText(name, variables).AsString(), Substitute(member, variables)});
  }
  return members;
}

}  // namespace karvoss
