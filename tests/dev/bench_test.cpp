#include "dev/bench/bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gorvik {
namespace {

using Names = std::vector<std::string>;

// The first frame and the peak of the memory count from the start of the process.
TEST(Bench, WhatCountsFromTheStartOfTheProcessRunsInOneOfItsOwn) {
  const std::pair<Names, Names> kCases[] = {
      {{"LookUpText/100", "OrdinaryPlay/real_time", "FirstFrame/en/iterations:1", "LoadTables"},
       {"^FirstFrame/en/iterations:1$", "^(LookUpText/100|OrdinaryPlay/real_time|LoadTables)$"}},
      {{"FirstFrame/en/iterations:1", "FirstFrame/ko/iterations:1"},
       {"^FirstFrame/en/iterations:1$", "^FirstFrame/ko/iterations:1$"}},
      {{"LoadTables", "FirstFrameInWindow/iterations:1"},
       {"^FirstFrameInWindow/iterations:1$", "^(LoadTables)$"}},
      {{"FeverWithListOpen/iterations:1", "EveryTheme/height:960/iterations:1",
        "EveryTheme/height:1920/iterations:1", "EightHoursOfAutoMode/iterations:1", "SaveRecord/real_time"},
       {"^FeverWithListOpen/iterations:1$", "^EveryTheme/height:960/iterations:1$",
        "^EveryTheme/height:1920/iterations:1$", "^EightHoursOfAutoMode/iterations:1$",
        "^(SaveRecord/real_time)$"}},
      // Alone, or with nothing that counts from the start, they run where they are asked.
      {{"FirstFrame/en/iterations:1"}, {}},
      {{"LoadTables", "SaveRecord/real_time"}, {}},
  };
  for (const auto& [names, processes] : kCases) EXPECT_EQ(ProcessesFor(names), processes);
}

}  // namespace
}  // namespace gorvik
