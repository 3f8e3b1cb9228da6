#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/engine.h"
#include "engine/ui.h"

namespace gorvik {

// An engine with an empty scene, and a log that callbacks write to.
class StageTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }

  auto Note(std::string word) {
    return [this, word = std::move(word)] { log += word + " "; };
  }

  std::string TakeLog() { return std::exchange(log, {}); }

  std::string log;
  Engine engine{GORVIK_SOURCE_ASSETS, 1};
};

}  // namespace gorvik
