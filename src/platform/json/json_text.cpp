// Json to and from text. The parser's header is slow to compile, so only this file sees it.
#include <nlohmann/json.hpp>

#include "platform/json/json.h"
#include "platform/log/log.h"

namespace karvoss {
namespace {

using Foreign = nlohmann::ordered_json;

// Downloaded text may nest without end; our values are walked recursively.
constexpr size_t kDeepestNesting = 200;

// Builds a Json from the parser's events. open_ is the stack of containers still being read,
// innermost last; a finished value goes through Add into the innermost one, or into result when
// none is open.
class Builder final : public nlohmann::json_sax<Foreign> {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // Integers above INT64_MAX become reals and may lose their last digits.
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object{}); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Json::Array{}); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    if (open_.back().Find(name)) throw Failure("\"{}\" is given twice", name);
    // The member starts out null; Add fills it when its value arrives, so the newest member is the
    // one being read.
    open_.back().Members().push_back({std::move(name), {}});
    return true;
  }

  bool parse_error(size_t, const std::string&, const Foreign::exception& error) override {
    const std::string_view message = error.what();  // Begins with the library's "[code] ".
    throw Failure("{}", message.substr(message.find("] ") + 2));
  }

 private:
  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().Items().push_back(std::move(value));
    } else {
      open_.back().Members().back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    // Checked before the push: 200 containers may be open at once, and the next one throws.
    if (open_.size() == kDeepestNesting) throw Failure("nested too deeply");
    open_.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // The container leaves the stack before Add runs, so that Add sees its parent, not the
    // container itself.
    Json container = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> open_;
};

Foreign ToForeign(const Json& json) {
  if (json.IsNull()) return nullptr;
  if (json.IsBool()) return json.AsBool();
  // Must come before IsNumber, which is true for integers too and would send them through a
  // double.
  if (json.IsInteger()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  Foreign container = json.IsArray() ? Foreign::array() : Foreign::object();
  if (json.IsArray()) {
    for (const Json& item : json.Items()) container.push_back(ToForeign(item));
  } else {
    for (const auto& [name, value] : json.Members()) container[name] = ToForeign(value);
  }
  return container;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  Foreign::sax_parse(text, &builder, Foreign::input_format_t::json, /*strict=*/true,
                     /*ignore_comments=*/true);
  // The result is a member of a local object, so without the move it would be copied. Syntax
  // errors don't get here, as parse_error throws.
  return std::move(builder.result);
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 is replaced instead of throwing, which matters because Require calls Dump while
  // it composes a failure.
  return ToForeign(*this).dump(indent, ' ', false, Foreign::error_handler_t::replace);
}

}  // namespace karvoss
