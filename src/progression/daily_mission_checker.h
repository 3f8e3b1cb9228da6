#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gorvik {

// Today's counters for the daily quests: "101" to "107" for the normal ones and "201" to "207" for the bonus
// ones, all 0 at first.
class DailyMissionChecker {
 public:
  DailyMissionChecker();

  // A text that cannot be read gives fresh counters.
  static DailyMissionChecker FromJson(std::string_view text);
  std::string ToJson() const;

  int Get(const std::string& key) const;
  void Add(const std::string& key, int count);

 private:
  int& Entry(const std::string& key);

  // In the order in which they are stored.
  std::vector<std::pair<std::string, int>> checker_;
};

}  // namespace gorvik
