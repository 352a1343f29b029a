// Results of lookups that may find nothing. Tables and saves decide what is found, so using an empty result
// throws, which the engine logs, where a plain pointer would crash.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/log/log.h"
#include "platform/reflect/type_info.h"

namespace karvoss {

// A row of a table, or a table. Converts to a plain pointer.
template <class T>
class Found {
 public:
  Found(T* found = nullptr) : found_(found) {}

  operator T*() const { return found_; }
  T* operator->() const {
    if (!found_) throw Failure("the {} that was looked up does not exist", ShortTypeName(typeid(T)));
    return found_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* found_;
};

// A record of a saved list. It stays valid while the list grows and after the list is emptied.
template <class T>
class Saved : public std::shared_ptr<T> {
 public:
  Saved() = default;
  Saved(std::nullptr_t) {}
  Saved(std::shared_ptr<T> record) : std::shared_ptr<T>(std::move(record)) {}

  T* operator->() const { return Found<T>(this->get()).operator->(); }
  T& operator*() const { return *operator->(); }
};

// The first row whose member has that value.
template <class Row, class Member, class Key>
Found<const Row> FindBy(const std::vector<Row>& rows, Member Row::* member, const Key& key) {
  const auto row = std::ranges::find(rows, key, member);
  return row == rows.end() ? nullptr : &*row;
}

template <class Record, class Member, class Key>
Saved<Record> FindBy(const std::vector<std::shared_ptr<Record>>& records, Member Record::* member,
                     const Key& key) {
  const auto record = std::ranges::find(records, key, member);
  return record == records.end() ? nullptr : *record;
}

// Adds the record to the list.
template <class Record>
Saved<Record> Append(std::vector<std::shared_ptr<Record>>& records, Record record) {
  return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

template <class Row, class Member, class Key>
std::vector<const Row*> FindAllBy(const std::vector<Row>& rows, Member Row::* member, const Key& key) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (row.*member == key) found.push_back(&row);
  }
  return found;
}

}  // namespace karvoss
