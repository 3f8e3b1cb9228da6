#pragma once

#include <string>
#include <type_traits>

#include "engine/component.h"

// Stores a widget in a pointer field of its manager and names it after that field, which is how the test
// driver finds it. A `Node*` field takes the widget's node. Yields the widget.
#define BIND(owner, field, ...) ::gorvik::Bind((owner), (owner).field, #field, (__VA_ARGS__))

// The same for the next entry of a vector of pointers: the name ends in "field[index]".
#define BIND_NEXT(owner, field, ...) ::gorvik::BindNext((owner), (owner).field, #field, (__VA_ARGS__))

namespace gorvik {

template <class Field, class Widget>
Widget& Bind(const Object& owner, Field*& field, std::string name, Widget& widget) {
  if constexpr (std::is_convertible_v<Widget*, Field*>) {
    field = &widget;
  } else {
    field = &widget.node();
  }
  field->HeldBy(owner, std::move(name));
  return widget;
}

template <class List, class Widget>
Widget& BindNext(const Object& owner, List& list, const std::string& name, Widget& widget) {
  std::string entry = name + "[" + std::to_string(list.size()) + "]";
  return Bind(owner, list.emplace_back(), std::move(entry), widget);
}

}  // namespace gorvik
