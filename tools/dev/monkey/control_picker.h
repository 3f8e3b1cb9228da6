#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace gorvik {

class Random;

// Chooses among the controls that a touch would reach. It favours those it has chosen least, so the way out
// of a page, which it soon knows well, waits until the page's corners have been tried.
class ControlPicker {
 public:
  enum class Kind { Any, Draggable };

  explicit ControlPicker(Random& random) : random_(random) {}

  // A point on the control, in window pixels.
  std::optional<Vec2> Pick(Kind kind = Kind::Any);
  const std::set<std::string>& namesPicked() const { return namesPicked_; }

 private:
  Random& random_;
  // By a hash of the control's place in the tree, which outlasts a restart.
  std::unordered_map<std::size_t, int> timesPicked_;
  std::set<std::string> namesPicked_;
};

}  // namespace gorvik
