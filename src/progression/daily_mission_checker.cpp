/*
 * Keeps the quest counters as a list of key and count pairs, and stores them as JSON in two
 * parallel arrays. Reading starts from a fresh set and overwrites it entry by entry, so a counter
 * that the text lacks stays at 0.
 */
#include "progression/daily_mission_checker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json_parse.h"
#include "engine/numbers.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;

constexpr int kCountersPerKind = 7;

}  // namespace

DailyMissionChecker::DailyMissionChecker() {
  for (const int kind : {100, 200}) {
    for (int counter = 1; counter <= kCountersPerKind; ++counter)
      checker_.emplace_back(ToText(kind + counter), 0);
  }
}

DailyMissionChecker DailyMissionChecker::FromJson(std::string_view text) {
  const Json stored = ParseJson(text);
  if (!stored.contains("keys") || !stored.contains("values")) return {};
  const Json& keys = stored["keys"];
  const Json& values = stored["values"];
  if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) return {};

  DailyMissionChecker counters;
  for (size_t i = 0; i < keys.size(); ++i) {
    // One bad entry discards the whole text, including the entries already read.
    if (!keys[i].is_string() || !values[i].is_number()) return {};
    // An unknown key is appended, and a repeated key keeps its last value.
    counters.Entry(keys[i].get<std::string>()) = ToInt(values[i].get<double>());
  }
  return counters;
}

std::string DailyMissionChecker::ToJson() const {
  Json stored;
  for (const auto& [key, count] : checker_) {
    stored["keys"].push_back(key);
    stored["values"].push_back(count);
  }
  return stored.dump(4);
}

int DailyMissionChecker::Get(const std::string& key) const {
  const auto entry = std::ranges::find(checker_, key, &std::pair<std::string, int>::first);
  return entry == checker_.end() ? 0 : entry->second;
}

void DailyMissionChecker::Add(const std::string& key, int count) {
  int& counter = Entry(key);
  // The sum is formed as a double, since adding two ints could overflow.
  counter = ToInt(static_cast<double>(counter) + count);
}

// The reference points into the vector and holds only until the next entry is appended.
int& DailyMissionChecker::Entry(const std::string& key) {
  const auto entry = std::ranges::find(checker_, key, &std::pair<std::string, int>::first);
  return entry == checker_.end() ? checker_.emplace_back(key, 0).second : entry->second;
}

}  // namespace gorvik
