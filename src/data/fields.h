#pragma once

#include <string>
#include <utility>
#include <vector>

// Declares a stored member of a record or a table row, with an optional initial value. The declaration is
// the only place that lists the member: ForEachField finds it by the line that it stands on.
#define FIELD(Type, name, ...)                                                     \
  static void VisitField(::gorvik::FieldLine<__LINE__>, auto& self, auto& visit) { \
    visit(#name, self.name);                                                       \
  }                                                                                \
  Type name {                                                                      \
    __VA_ARGS__                                                                    \
  }

namespace gorvik {

// "None" or "not found", for ids, row indexes, goods slots and limits.
constexpr int kNone = -999;

// The id of a row of the string table, ready for Tr.
using TextId = int;

constexpr int kMaxFieldLine = 200;

template <int Line>
struct FieldLine {
  static_assert(Line < kMaxFieldLine, "ForEachField would miss this field: split the header");
};

namespace detail {

template <int Line, class Struct, class Visitor>
void VisitLine(Struct& object, Visitor& visit) {
  if constexpr (requires { Struct::VisitField(FieldLine<Line>{}, object, visit); }) {
    Struct::VisitField(FieldLine<Line>{}, object, visit);
  }
}

}  // namespace detail

// Calls visit(name, member) for every FIELD of the object, in declaration order.
template <class Struct, class Visitor>
void ForEachField(Struct& object, Visitor&& visit) {
  [&]<int... Lines>(std::integer_sequence<int, Lines...>) {
    (detail::VisitLine<Lines>(object, visit), ...);
  }(std::make_integer_sequence<int, kMaxFieldLine>{});
}

}  // namespace gorvik
