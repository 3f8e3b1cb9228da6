#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"

namespace gorvik {

class Node;
class Random;

// Chooses among the controls that a touch would reach. To get deep into every page, it favours those that it
// has chosen least and those that have led to new ones, and is slow to take a way out.
class ControlPicker {
 public:
  enum class Kind { Any, Draggable };

  explicit ControlPicker(Random& random) : random_(random) {}

  // A point on the control, in window pixels.
  std::optional<Vec2> Pick(Kind kind = Kind::Any);
  // As a lost player chooses: any control alike, ways out first. It leaves the counts alone.
  std::optional<Vec2> PickWayOut();
  const std::set<std::string>& namesPicked() const { return namesPicked_; }

 private:
  struct Control {
    // It is chosen in inverse proportion to this.
    double staleness = 1;
    bool picked = false;
    bool leadsOut = false;
  };

  Control& ControlAt(std::size_t place, const Node& node);
  void NotePicked(Control& control, const Node& node);

  Random& random_;
  // By a hash of the control's place in the tree, which outlasts a restart.
  std::unordered_map<std::size_t, Control> controls_;
  std::deque<Control*> trail_;
  std::set<std::string> namesPicked_;
};

}  // namespace gorvik
