#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/text.h"
#include "dev/driver.h"
#include "engine/drawing/graphic.h"
#include "engine/engine.h"

namespace gorvik {

// A whole game in a data folder of its own. A test sets `options` if it needs to, calls Start or
// BootToMainScreen, and plays. A touch or wait that fails ends the test with the driver's reason.
class PlayTest : public testing::Test, public Driver {
 protected:
  // Where the graphics of the node come in the frame, from back to front: the first and the last.
  std::pair<int, int> DrawnAt(const Node& node) const {
    const std::vector<DrawnGraphic> frame = engine().Frame();
    std::pair<int, int> at{-1, -1};
    for (int order = 0; order < std::ssize(frame); ++order) {
      if (!IsWithin(frame[order].graphic->node(), node)) continue;
      if (at.first < 0) at.first = order;
      at.second = order;
    }
    return at;
  }

  static bool IsWithin(const Node& node, const Node& above) {
    for (const Node* up = &node; up; up = up->parent()) {
      if (up == &above) return true;
    }
    return false;
  }
};

}  // namespace gorvik
