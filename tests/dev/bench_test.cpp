#include "dev/bench/bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace gorvik {
namespace {

using Names = std::vector<std::string>;

TEST(Bench, AFirstFrameIsTheFirstThingItsProcessRuns) {
  const std::pair<Names, Names> kCases[] = {
      {{"FeverWithListOpen/iterations:1", "OrdinaryPlay/real_time", "FirstFrame/en/iterations:1",
        "LookUpText/100"},
       {"^FirstFrame/en/iterations:1$",
        "^(FeverWithListOpen/iterations:1|OrdinaryPlay/real_time|LookUpText/100)$"}},
      {{"FirstFrame/en/iterations:1", "FirstFrame/ko/iterations:1"},
       {"^FirstFrame/en/iterations:1$", "^FirstFrame/ko/iterations:1$"}},
      {{"LoadTables", "FirstFrameInWindow/iterations:1"},
       {"^FirstFrameInWindow/iterations:1$", "^(LoadTables)$"}},
      // Alone, or with nothing that counts from the start, they run where they are asked.
      {{"FirstFrame/en/iterations:1"}, {}},
      {{"LoadTables", "SaveRecord/real_time"}, {}},
  };
  for (const auto& [names, processes] : kCases) EXPECT_EQ(ProcessesFor(names), processes);
}

}  // namespace
}  // namespace gorvik
