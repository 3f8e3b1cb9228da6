/*
 * Writes a Player as JSON and reads it back, with no game or files involved. The tests cover the
 * names and their order, exact values, values JSON cannot express, members left out, and texts
 * that must be refused as a whole.
 */
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "data/player.h"

namespace gorvik {
namespace {

using testing::ElementsAre;

TEST(RecordJson, KeepsTheStoredNamesInOrder) {
  // An ordered_json keeps the members as they stand in the text, where a plain json would sort
  // them by name and hide a change of order.
  const auto json = nlohmann::ordered_json::parse(PlayerToJson(Player()));
  ASSERT_EQ(json.size(), 90U);
  EXPECT_EQ(json.begin().key(), "dataTypeVersion");
  EXPECT_EQ(std::prev(json.end()).key(), "otherData");
  EXPECT_EQ(json["otherData"].size(), 78U);
  EXPECT_EQ(std::prev(json["otherData"].end()).key(), "pushMessageIds");
}

TEST(RecordJson, ReadsBackWhatItWrote) {
  Player player;
  player.money = 1.2345678901234567e301;
  player.level = std::numeric_limits<int>::max();
  player.isTest = true;
  // Quotes, a backslash, a line break and a letter outside ASCII all have to survive being a
  // string within JSON.
  player.otherData.DailyQuestData = "{\"한\": \"\\\n\"}";
  player.otherData.timers = {0.1F, 3};
  player.otherData.weeklyCheck = {true, false};
  player.otherData.buffStartTimeKey = {"", "03/05/2025 03:00:00"};
  player.otherData.pushGifts = {{.goodsId = 201, .count = 50}, {.goodsId = 101, .count = 1e300}};

  const Player read = PlayerFromJson(PlayerToJson(player)).value();
  EXPECT_EQ(read.otherData.pushGifts, player.otherData.pushGifts);
  EXPECT_EQ(read.money, player.money);
  EXPECT_EQ(read.otherData.DailyQuestData, player.otherData.DailyQuestData);
  EXPECT_EQ(read.otherData.timers, player.otherData.timers);
  // Comparing the texts covers the members that are not compared one by one above.
  EXPECT_EQ(PlayerToJson(read), PlayerToJson(player));
}

// JSON has no infinity or NaN, so infinities become the largest or lowest finite number of their
// type and NaN becomes 0. The byte 0xff is not valid UTF-8 and must not stop the record from being
// written.
TEST(RecordJson, StaysReadableWhateverItHolds) {
  Player player;
  player.money = std::numeric_limits<double>::infinity();
  player.gem = std::numeric_limits<double>::quiet_NaN();
  player.otherData.timers = {-std::numeric_limits<float>::infinity()};
  player.lastEventKey = "\xff";

  const Player read = PlayerFromJson(PlayerToJson(player)).value();
  EXPECT_EQ(read.money, std::numeric_limits<double>::max());
  EXPECT_EQ(read.gem, 0);
  EXPECT_THAT(read.otherData.timers, ElementsAre(std::numeric_limits<float>::lowest()));
}

TEST(RecordJson, MissingMembersKeepTheirInitialValues) {
  // A null and an unknown name are passed over without costing the record its other members.
  const Player read = PlayerFromJson(R"({"gem": 3, "money": null, "unknown": [1], "otherData": {}})").value();
  EXPECT_EQ(read.gem, 3);
  EXPECT_EQ(read.level, 1);
  EXPECT_THAT(read.averageIncome, ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(read.otherData.dailyMinuteJump, 4);
}

TEST(RecordJson, RefusesWhatIsNoRecord) {
  // The fourth text lacks its closing brace, 1e12 does not fit an int, and the last has a number
  // where a list belongs.
  for (const char* text : {"", "[]", "7", R"({"level": 3)", R"({"level": "high"})", R"({"level": 1e12})",
                           R"({"unlocked_Bin": 1})"}) {
    EXPECT_FALSE(PlayerFromJson(text)) << text;
  }
}

}  // namespace
}  // namespace gorvik
