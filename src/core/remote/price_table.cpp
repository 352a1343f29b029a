/*
 * Turns the text of a price table into plain records and finds them by id or name. Read goes down
 * the document through small readers: ListOf applies one to each item of a list, and ReadBundle
 * calls it again for the prices inside a bundle. Numeric members pass through NumberOf, so a
 * number and its text are accepted alike.
 */
#include "core/remote/price_table.h"

#include "platform/json/json.h"
#include "platform/log/log.h"
#include "platform/maths/scalar.h"
#include "platform/text/format.h"

namespace karvoss {
namespace {

// Numbers often arrive as texts.
double NumberOf(const Json& record, std::string_view name) {
  // A missing member becomes 0, but a text that does not parse throws, so it cannot turn into a
  // price of 0.
  const Json member = record.Or(name, 0);
  if (!member.IsString()) return member.AsDouble();
  if (const std::optional<double> number = ParseDouble(member.AsString())) return *number;
  throw Failure("\"{}\" is not a number", name);
}

// Drops the fraction: "12.9" gives 12.
int IntOf(const Json& record, std::string_view name) { return TruncateToInt(NumberOf(record, name)); }

template <class Reader>
auto ListOf(const Json& record, std::string_view name, Reader read) {
  // The element type is whatever `read` returns; the call inside decltype is not run.
  std::vector<decltype(read(record))> list;
  // A missing list and a null one both come out empty.
  if (const Json* member = record.Find(name); member && !member->IsNull()) {
    for (const Json& item : member->Items()) list.push_back(read(item));
  }
  return list;
}

template <class Record>
Record ReadNamed(const Json& json) {
  return {.id = IntOf(json, "id"), .name = json.Or("name", "").AsString()};
}

JSONBundlePrice ReadPrice(const Json& json) { return {IntOf(json, "currencyId"), IntOf(json, "value")}; }

JSONBundle ReadBundle(const Json& json) {
  auto bundle = ReadNamed<JSONBundle>(json);
  bundle.prices = ListOf(json, "prices", ReadPrice);
  return bundle;
}

}  // namespace

JSONGameData JSONGameData::Read(std::string_view text) {
  const Json json = Json::Parse(text);
  // Refuses valid JSON of another kind, such as a bare list, before its members are asked for.
  if (!json.IsObject()) throw Failure("The price table is not an object");
  return {.priceforminute = static_cast<float>(NumberOf(json, "priceforminute")),
          .priceforbuildminute = static_cast<float>(NumberOf(json, "priceforbuildminute")),
          .currencies = ListOf(json, "currencies", ReadNamed<JSONCurrency>),
          .items = ListOf(json, "items", ReadNamed<JSONItem>),
          .bundles = ListOf(json, "bundles", ReadBundle)};
}

Found<const JSONCurrency> JSONGameData::GetCurrency(int id) const {
  return FindBy(currencies, &JSONCurrency::id, id);
}

Found<const JSONBundle> JSONGameData::GetBundle(std::string_view name) const {
  return FindBy(bundles, &JSONBundle::name, name);
}

}  // namespace karvoss
