#pragma once

#include <string>

#include "engine/node.h"

namespace gorvik {

// Lets the test driver find a widget as `owner.field` too. It is for a widget that two managers use, and for
// one that twins hold in a shared field but each call by a name of their own.
inline Node& Alias(const Object& owner, const std::string& field, Node& widget) {
  widget.name = owner.Path() + "." + field;
  return widget;
}

}  // namespace gorvik
