// Declares, once for a class, the fields that content sets and the methods that content may call.
//
//   class Spinner : public Component {
//     ...
//     KV_FIELDS(Spinner, Component, axis, (speed, speed_), (angle, Angle, SetAngle), Stop);
//   };
//
// An entry is a field or a method with at most one argument, `(name, member)` to list it under another name,
// or `(name, Getter, Setter)` for a property. Write the macro last in the class: it ends in a public section.
#pragma once

#include "platform/reflect/type_of.h"

namespace karvoss::field_tables {

template <class Class>
Class& Owner(void* owner) {
  if constexpr (std::derived_from<Class, Object>) {
    return static_cast<Class&>(*static_cast<Object*>(owner));
  } else {
    return *static_cast<Class*>(owner);
  }
}

template <class Class, class Base>
FieldTable Begin(std::string_view name) {
  FieldTable table;
  if constexpr (std::derived_from<Base, Object>) {
    table = RegisteredTable(typeid(typename Base::DescribedClass));
  } else if constexpr (Described<Base>) {
    static_assert(std::is_polymorphic_v<Class> == std::is_polymorphic_v<Base>,
                  "a record must begin with its base");
    table = TableOf<Base>();
  }
  table.name = name;
  if constexpr (!std::derived_from<Class, Object> && requires(const Class& record) { record.Validate(); }) {
    table.validate = [](const void* record) { static_cast<const Class*>(record)->Validate(); };
  }
  return table;
}

template <class Owner, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Owner::*)(Argument));

template <class Class, auto Member>
void Add(FieldTable& table, std::string_view name) {
  if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
    using Value = std::remove_reference_t<decltype(std::declval<Class&>().*Member)>;
    table.fields.push_back({name, &TypeOf<Value>(), false, [](void* owner, bool, ValueVisitor visit) {
                              visit(&(Owner<Class>(owner).*Member));
                            }});
  } else if constexpr (std::is_invocable_v<decltype(Member), Class&>) {
    table.methods.push_back(
        {name, nullptr, [](void* owner, ValueVisitor) { (Owner<Class>(owner).*Member)(); }});
  } else {
    using Argument = decltype(ArgumentOf(Member));
    table.methods.push_back({name, &TypeOf<Argument>(), [](void* owner, ValueVisitor fill) {
                               Argument argument{};
                               fill(&argument);
                               (Owner<Class>(owner).*Member)(argument);
                             }});
  }
}

template <class Class, auto Getter, auto Setter>
void Add(FieldTable& table, std::string_view name) {
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Class&>>;
  table.fields.push_back({name, &TypeOf<Value>(), true, [](void* owner, bool writes, ValueVisitor visit) {
                            Value value = (Owner<Class>(owner).*Getter)();
                            visit(&value);
                            if (writes) (Owner<Class>(owner).*Setter)(std::move(value));
                          }});
}

}  // namespace karvoss::field_tables

// For a component, or a record that extends another. The function is a template so that only the file which
// uses the table pays for compiling it.
#define KV_FIELDS(Class, Base, ...)                                                   \
 public:                                                                              \
  template <class Self = Class>                                                       \
  static ::karvoss::FieldTable DescribeFields() {                                     \
    ::karvoss::FieldTable table = ::karvoss::field_tables::Begin<Self, Base>(#Class); \
    KV_FOR_EACH(KV_ENTRY, __VA_ARGS__)                                                \
    return table;                                                                     \
  }                                                                                   \
  using DescribedClass = Class

// For a plain record.
#define KV_RECORD(Class, ...) KV_FIELDS(Class, void, __VA_ARGS__)

// The machinery: an entry loses its parentheses, if it has any, and is told apart by its number of items.
#define KV_ENTRY_A(entry) KV_ENTRY_ITEMS(KV_UNWRAP(entry)) KV_ENTRY_B
#define KV_ENTRY_B(entry) KV_ENTRY_ITEMS(KV_UNWRAP(entry)) KV_ENTRY_A
#define KV_ENTRY_A_END
#define KV_ENTRY_B_END
#define KV_ENTRY_ITEMS(...) \
  KV_FOURTH(__VA_ARGS__, KV_PROPERTY_ENTRY, KV_RENAMED_ENTRY, KV_PLAIN_ENTRY, )(__VA_ARGS__)
#define KV_FOURTH(a, b, c, d, ...) d
#define KV_PLAIN_ENTRY(member) KV_RENAMED_ENTRY(member, member)
#define KV_RENAMED_ENTRY(name, member) ::karvoss::field_tables::Add<Self, &Self::member>(table, #name);
#define KV_PROPERTY_ENTRY(name, getter, setter) \
  ::karvoss::field_tables::Add<Self, &Self::getter, &Self::setter>(table, #name);

#define KV_UNWRAP(entry) KV_DROP_MARK(KV_MARK entry)
#define KV_MARK(...) KV_MARK __VA_ARGS__
#define KV_DROP_MARK(...) KV_DROP_MARK_EXPANDED(__VA_ARGS__)
#define KV_DROP_MARK_EXPANDED(...) KV_DROPPED_##__VA_ARGS__
#define KV_DROPPED_KV_MARK

// Applies a macro to each argument. The arguments become the sequence (a)(b)(c), which two macros walk in
// turn.
#define KV_FOR_EACH(macro, ...) __VA_OPT__(KV_WALK(macro##_A, KV_RESCAN(KV_SEQUENCE(__VA_ARGS__))))
#define KV_WALK(step, sequence) KV_END_WALK(step sequence)
#define KV_END_WALK(...) KV_END_WALK_EXPANDED(__VA_ARGS__)
#define KV_END_WALK_EXPANDED(...) __VA_ARGS__##_END

// Good for 170 arguments.
#define KV_SEQUENCE(first, ...) (first) __VA_OPT__(KV_SEQUENCE_SECOND(__VA_ARGS__))
#define KV_SEQUENCE_SECOND(second, ...) (second) __VA_OPT__(KV_SEQUENCE_AGAIN KV_PARENTHESES(__VA_ARGS__))
#define KV_SEQUENCE_AGAIN() KV_SEQUENCE
#define KV_PARENTHESES ()
#define KV_RESCAN(...) KV_RESCAN_21(KV_RESCAN_21(KV_RESCAN_21(KV_RESCAN_21(__VA_ARGS__))))
#define KV_RESCAN_21(...) KV_RESCAN_5(KV_RESCAN_5(KV_RESCAN_5(KV_RESCAN_5(__VA_ARGS__))))
#define KV_RESCAN_5(...) KV_RESCAN_1(KV_RESCAN_1(KV_RESCAN_1(KV_RESCAN_1(__VA_ARGS__))))
#define KV_RESCAN_1(...) __VA_ARGS__
