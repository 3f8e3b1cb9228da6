/*
 * Checks that the plain and the ordered parser accept the same texts and answer broken, empty or
 * too deeply nested ones with a discarded value instead of throwing.
 */
#include "engine/json_parse.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace gorvik {
namespace {

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(ParseJson, RefusesWhatIsNotJsonOrNestsTooDeeply) {
  const struct {
    std::string text;
    bool read;
  } cases[] = {
      {R"({"a": [1, {"b": "["}], "c": "\"{"})", true},
      {Nested(kMaxJsonNesting), true},
      {Nested(kMaxJsonNesting + 1), false},
      {"{\"a\": " + Nested(200'000) + "}", false},
      {"{\"a\": [", false},
      {"", false},
  };
  for (const auto& [text, read] : cases) {
    // Cut to 40 characters, since one case holds 400,000 brackets and would flood a failure
    // message.
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_EQ(!ParseJson(text).is_discarded(), read);
    EXPECT_EQ(!ParseOrderedJson(text).is_discarded(), read);
  }
  EXPECT_EQ(ParseJson(R"({"a": [1, {"b": "["}]})")["a"][1]["b"], "[");
}

}  // namespace
}  // namespace gorvik
