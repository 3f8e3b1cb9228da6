/*
 * Checks how a player's record is brought into line with the data tables: lists get the right
 * length, old preferences are taken over, impossible values are repaired, and records of version
 * zero are converted. Start loads whatever Load.json holds, and a further OnStart aligns a record
 * that the test has changed in memory. The last two tests go the other way: content caps shorten
 * the tables, and the record must not suffer from it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "data/data_fixture.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Alignment = DataTest;

TEST_F(Alignment, ListsFollowTheirTables) {
  Start();
  // Level lists are padded with zeros or cut to the table's length: two bins become four, three
  // skills become two.
  Record().upgrade_Bin = {5, 6};
  Record().upgrade_Skill = {1, 2, 3};
  // This list holds row numbers and not levels, and row 0, which is missing from it, is added at
  // the end.
  Record().unlocked_Trash = {2};
  // Three flags are one too many, and the list comes back all false instead of being cut to two
  // true ones.
  Record().otherData.eventBuyCheck = {true, true, true};
  Data().OnStart();
  EXPECT_THAT(Record().upgrade_Bin, ElementsAre(5, 6, 0, 0));
  EXPECT_THAT(Record().upgrade_Skill, ElementsAre(1, 2));
  EXPECT_THAT(Record().unlocked_Trash, ElementsAre(2, 0));
  EXPECT_THAT(Record().otherData.eventBuyCheck, ElementsAre(false, false));

  // Aligning a record that is already aligned must change nothing.
  const std::string once = PlayerToJson(Record());
  Data().OnStart();
  EXPECT_EQ(PlayerToJson(Record()), once);
}

TEST_F(Alignment, TakesOverOldPreferences) {
  Start();
  Preferences& preferences = platform->preferences;
  // The number at the end of a key is matched with the tables where it is an id: 3 lands in the
  // second place of the daily missions, and 1002 in the second place of the signs.
  preferences.SetInt("FreeGacha_0", 1);
  preferences.SetInt("GetDailyMissionReward_3", 1);
  preferences.SetInt("CompleateTechSign_1002", 1);
  preferences.SetInt("NowResearch", 1003);
  // Emptied so that the values checked below can only have come from the preferences.
  Record().otherData = {};
  Data().OnStart();

  const OtherData& other = Record().otherData;
  EXPECT_THAT(other.FreeGacha, ElementsAre(1, 0, 0));
  EXPECT_THAT(other.GetDailyMissionReward, ElementsAre(0, 1));
  EXPECT_THAT(other.compleaterTechSignIndex, ElementsAre(1001, 1002, 1003));
  EXPECT_THAT(other.compleaterTechSignValue, ElementsAre(0, 1, 0));
  EXPECT_EQ(other.NowResearch, 1003);
  // The old key no longer holds the research, so a later start cannot take it over again.
  EXPECT_EQ(preferences.GetInt("NowResearch"), 0);
}

TEST_F(Alignment, RepairsWhatDoesNotFitTheTables) {
  // The record mixes ids that the tables lack, such as 9, with repeated, negative and far too
  // large row numbers and with lists of the wrong length.
  platform->files.Write("Load.json", R"({
    "dataTypeVersion": 3, "level": 3, "nowUsedTheme": 9, "nowUsedBin": 9, "nowUsedFootId": 9, "nowUsedGuardian": 9,
    "unlocked_Bin": [0, 2, 2, 70, -1], "unlocked_Vehicle": [50], "unlocked_Theme": [3001, 9, 3002, 3001],
    "unlocked_Foot": [0, 3], "unlocked_Building": [2, 44], "upgrade_Trash": [-4, 2147483647], "gachaLevelFoot": 99,
    "upgrade_CollectionTrash": [7, -1], "averageIncome": [],
    "otherData": {"dailyCount": 40, "dailyRewardCheck": [1], "FreeGacha": [1], "NowResearch": 9,
                  "NowUsedUpgradeCheck": 1, "compleaterTechSignIndex": [1001, 1002]}})");
  Start();
  const Player& player = Record();
  // The second 2 goes, and so do rows 70 and -1, which the table does not have.
  EXPECT_THAT(player.unlocked_Bin, ElementsAre(0, 2));
  // Row 50 is dropped, and row 0 takes its place so that the player still has a vehicle.
  EXPECT_THAT(player.unlocked_Vehicle, ElementsAre(0));
  EXPECT_THAT(player.unlocked_Theme, ElementsAre(3001, 3002));
  EXPECT_THAT(player.unlocked_Building, ElementsAre(2));
  // An unknown id in use gives way to the last one unlocked: row 2 is bin 2003, and row 3 is foot
  // 5004. No guardian is unlocked here, so that one becomes kNone.
  EXPECT_EQ(player.nowUsedBin, 2003);
  EXPECT_EQ(player.nowUsedTheme, 3002);
  EXPECT_EQ(player.nowUsedFootId, 5004);
  EXPECT_EQ(player.nowUsedGuardian, kNone);
  // Levels are held between 0 and 1,000,000.
  EXPECT_EQ(player.upgrade_Trash[0], 0);
  EXPECT_EQ(player.upgrade_Trash[1], 1'000'000);
  EXPECT_EQ(player.gachaLevelFoot, 2);
  // Here a level of 7 comes down to 1.
  EXPECT_THAT(player.upgrade_CollectionTrash, ElementsAre(1, 0, 0));
  EXPECT_THAT(player.averageIncome, SizeIs(5));
  // 40 is brought down to 8, the last index of the nine reward checks.
  EXPECT_EQ(player.otherData.dailyCount, 8);
  EXPECT_THAT(player.otherData.dailyRewardCheck, SizeIs(9));
  EXPECT_THAT(player.otherData.FreeGacha, ElementsAre(1, 0, 0));
  EXPECT_THAT(player.otherData.compleaterTechSignValue, SizeIs(3));
  EXPECT_EQ(player.otherData.NowUsedUpgradeCheck, 0);
}

// A balance or a count below zero is no amount that play could reach, and the wallet cannot spend from it.
TEST_F(Alignment, RepairsBalancesAndCountsBelowZero) {
  platform->files.Write("Load.json", R"({
    "dataTypeVersion": 3, "level": 3, "nowUsedTheme": 3001, "nowUsedBin": 2001, "nowUsedGuardian": -999,
    "gem": -1, "money": -1, "missionClearCount": -3, "junk": -0.5, "gum": -7, "tongs": -2, "magnet": -1,
    "eventCoin_Book": -4, "heart_2048": -1, "star_Suika": -2, "ticketGuardian": -5, "accumulatedPrice": -9,
    "maximumSellPrice": -1, "tutorialCnt": -1, "averageIncome": [-5, 3]})");
  Start();
  // Goes through the stored form so that the fields can be looked up by name in a loop.
  const nlohmann::json stored = nlohmann::json::parse(PlayerToJson(Record()));
  for (const char* name :
       {"gem", "money", "missionClearCount", "junk", "gum", "tongs", "magnet", "eventCoin_Book", "heart_2048",
        "star_Suika", "ticketGuardian", "accumulatedPrice", "maximumSellPrice", "tutorialCnt"})
    EXPECT_EQ(stored[name], 0) << name;
  const Player& player = Record();
  // Only the negative entry turns into 0; the 3 keeps its place, and zeros fill the list up to
  // five.
  EXPECT_THAT(player.averageIncome, ElementsAre(0, 3, 0, 0, 0));
  EXPECT_EQ(player.level, 3);
  EXPECT_EQ(player.nowUsedGuardian, kNone);
}

TEST_F(Alignment, ConvertsAVersionZeroRecord) {
  // The old lists follow the old tables' order, so the test writes its own old tables, in an order
  // that differs from the present one.
  const TempFolder assets;
  const auto folder = assets.path / "01.DataTable/oldTypeData";
  std::filesystem::create_directories(folder);
  const auto write = [&](const std::string& name, const char* rows) {
    std::ofstream(folder / (name + ".json")) << "{\"list" << name << "Row\": [" << rows << "]}";
  };
  // The tables that are not under test get an empty row list.
  for (const char* name : {"theme", "vehicle", "skill", "guardian", "artifact", "building", "research",
                           "collectiontrash", "collectionbin"})
    write(name, "");
  write("trash", R"({"id": 1002}, {"id": 1001})");
  write("bin", R"({"id": 2001}, {"id": 2900}, {"id": 2003})");
  write("foot", R"({"id": 5002}, {"id": 5001})");
  options.assetsFolder = assets.path;
  // Without a dataTypeVersion the record counts as version zero. Its unlocked lists hold ids,
  // where a converted record holds row numbers.
  platform->files.Write("Load.json", R"({
    "level": 3, "nowUsedTheme": 3001, "nowUsedBin": 2001, "unlocked_Trash": [1002, 1001], "upgrade_Trash": [8, 9],
    "unlocked_Bin": [2001, 2900, 2003, 2004], "upgrade_Bin": [4, 5, 7], "unlocked_Foot": [5001, 5002],
    "count_Foot": [2, 6], "upgrade_Skill": [3, 1]})");
  Start();

  EXPECT_EQ(Record().dataTypeVersion, 1);
  EXPECT_THAT(Record().unlocked_Trash, ElementsAre(0, 1));
  // The 8 belongs to 1002, the first old row, and the 9 to 1001, so the two change places.
  EXPECT_THAT(Record().upgrade_Trash, ElementsAre(9, 8, 0, 0));
  // Bin 2900 is only in the old table and 2004 is not in it, so neither is carried over. The level
  // 5 of bin 2900 is lost with it.
  EXPECT_THAT(Record().unlocked_Bin, ElementsAre(0, 2));
  EXPECT_THAT(Record().upgrade_Bin, ElementsAre(4, 0, 7, 0));
  EXPECT_THAT(Record().count_Foot, ElementsAre(6, 2, 0, 0, 0, 0, 0, 0, 0));
  // The old skill table is empty, so there is no order to translate and the levels stay where they
  // were.
  EXPECT_THAT(Record().upgrade_Skill, ElementsAre(3, 1));
}

TEST_F(Alignment, CapsShortenTheTablesButNeverTheRecord) {
  Start();
  const std::string before = PlayerToJson(Record());
  // The caps include one far too high, one below zero and some that are not set at all.
  ContentCaps caps{.theme_order = 2,
                   .cluster_id = 2,
                   .foot_order = 4,
                   .guardian_order = 99,
                   .vehicle_order = -3,
                   .collectiontrash_set_group = 1};
  Data().UpdateDataBalancer(true, caps);
  EXPECT_THAT(Data().theme.listthemeRow, SizeIs(2));
  EXPECT_THAT(Data().foot.listfootRow, SizeIs(4));
  EXPECT_THAT(Data().collectiontrash.collectionSet, SizeIs(1));
  EXPECT_EQ(Data().building.ReturnActivateBuildings(), 1);
  // The call corrects the caps it was given: 99 comes down to 9, and -3 and the unset mission_id
  // end up as 3 and 5.
  EXPECT_EQ(caps.guardian_order, 9);
  EXPECT_EQ(caps.vehicle_order, 3);
  EXPECT_EQ(caps.mission_id, 5);

  // Neither step may trim the record to the shortened tables, or a lower cap would cost the player
  // progress.
  Data().DataBalanceChecker();
  EXPECT_EQ(PlayerToJson(Record()), before);
  Data().OnStart();
  EXPECT_EQ(PlayerToJson(Record()), before);
  // Foot 5009 lies beyond the cap of 4 and still keeps its row.
  EXPECT_EQ(Data().foot.ReturnIndex(5009), 8);
}

TEST_F(Alignment, CapsSpareWhatThePlayerHasAndNeedAReply) {
  Start();
  // The player has two themes and three vehicles, more than the caps of 1 allow, so the tables
  // shrink only as far as that.
  Record().unlocked_Theme = {3001, 3002};
  Record().unlocked_Vehicle = {0, 1, 2};
  ContentCaps caps{.theme_order = 1, .vehicle_order = 1};
  Data().UpdateDataBalancer(true, caps);
  EXPECT_THAT(Data().theme.listthemeRow, SizeIs(2));
  EXPECT_THAT(Data().vehicle.listvehicleRow, SizeIs(3));

  // False means that no reply came; the caps are then ignored, and the full theme table is back.
  Data().UpdateDataBalancer(false, caps);
  EXPECT_THAT(Data().theme.listthemeRow, SizeIs(3));
}

}  // namespace
}  // namespace gorvik
