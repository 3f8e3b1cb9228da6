/*
 * Covers loading the tables, preparing them with SetUp, and what the running game works out from
 * them. Tests on the bare tables call SetUp themselves. Those on the fixture edit rows first and
 * then call Start, which runs SetUp and builds the game on the result, while the record and the
 * bonuses are edited after Start because they belong to the running game.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/data_fixture.h"
#include "data/text.h"

namespace gorvik {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

using TableRules = DataTest;

TEST(TableLoading, AnErrorNamesFileRowColumnAndValue) {
  const TempFolder assets;
  std::filesystem::create_directories(assets.path / "01.DataTable");
  // A number may stand in quotes, so the first row passes. Rows count from 0, which makes the
  // faulty second one row 1.
  std::ofstream(assets.path / "01.DataTable/trash.json")
      << R"({"listtrashRow": [{"trash_hp": "1.5"}, {"trash_hp": "1,5"}]})";
  EXPECT_THAT([&] { LoadJsonData(assets.path); },
              testing::ThrowsMessage<std::runtime_error>(
                  HasSubstr(R"(trash.json, row 1, trash_hp: "1,5" is not a number)")));
}

TEST(TableSetUp, ConstantsComeFromTheirRowPositions) {
  Commons common;
  // Each row holds its own position as its value, so every number expected below is the row that
  // the constant is read from, and a shifted row shows at once.
  for (int row = 0; row < Commons::kRowCount; ++row)
    common.listcommonRow.push_back({.value_arr = {row}, .value = row});
  common.SetCommon();
  EXPECT_EQ(common.attendance_reward_9, 28);
  EXPECT_THAT(common.SG_get_talk, ElementsAre(42));
  EXPECT_EQ(common.offline_count_bin.back(), 65);
  EXPECT_EQ(common.Event2_object_width.front(), 75);
  EXPECT_EQ(common.SG_dia_drop_daily_limit, 103);
  EXPECT_EQ(common.EVENT4_game_speed, 106);
  EXPECT_EQ(common.gacha_price_talisman_artifact_50, 122);
}

TEST(TableSetUp, GroupsRowsAndMayRunTwice) {
  Tables tables;
  tables.eventsShop.listeventshopRow = {{.game_id = 3}, {.game_id = 1}, {.game_id = 3}};
  tables.shop3.listshop3Row = {{.order = 3, .goods_id_2 = 201}, {.order = 1}};
  tables.SetUp();
  // A second run has to rebuild the groups. If it added to them, the group of game 3 would hold
  // four rows instead of two.
  tables.SetUp();
  EXPECT_THAT(tables.eventsShop.listeventshops,
              ElementsAre(SizeIs(2), ElementsAre(Field(&EventsShops::EventShop::game_id, 1))));
  // Sets are placed by `order` counted from 1, so the unused order 2 leaves an empty set between
  // the others, and goods_id_2 lands in the second of four slots.
  ASSERT_THAT(tables.shop3.shopSets, ElementsAre(SizeIs(1), SizeIs(0), SizeIs(1)));
  EXPECT_THAT(tables.shop3.shopSets[2][0].goods_id, ElementsAre(0, 201, 0, 0));
}

TEST_F(TableRules, LookupsThatFindNothing) {
  Start();
  EXPECT_EQ(Data().theme.ReturnIndexToBinID(2002), 2);
  EXPECT_EQ(Data().theme.ReturnIndexToBinID(9), kNone);
  // Trash 2, counted from 0, is 1003, which only theme 3002 uses. There are four rows, so 40 finds
  // none.
  EXPECT_EQ(Data().theme.ReturnIdToTrashNum(2), 3002);
  EXPECT_EQ(Data().theme.ReturnIdToTrashNum(40), kNone);
  EXPECT_FALSE(Record().ReturnHaveBin(9));
  Record().otherData.lastSelectItemId = 9;
  // An unknown id yields the first research, and the lookup also writes that row's id into the
  // record.
  EXPECT_EQ(Data().research.ReturnToId(9).id, 1001);
  EXPECT_EQ(Record().otherData.lastSelectItemId, 1001);
}

TEST_F(TableRules, WeightIncomeAndCapacityFollowTheRecord) {
  tables.trash.listtrashRow[1].w_initial_value = 100;
  tables.trash.listtrashRow[1].w_addend_value = 50;
  tables.artifact.listartifactRow[12].talisman_artifact_initial_power = 999;
  tables.artifact.listartifactRow[12].artifact_plus_power = 5500.5;
  Start();
  Record().upgrade_Trash[1] = 4;
  EXPECT_DOUBLE_EQ(Data().trash.listtrashRow[1].ReturnWeight(), 120);
  Record().averageIncome = {0, 300, 0, 100, 0};
  // Empty slots do not count: (300 + 100) / 2 = 200, not 400 / 5 = 80.
  EXPECT_EQ(Record().ReturnAverageIncome(), 200);

  Data().techBonus.sellMaxWeight = 50;
  Record().count_Artifact[12] = 1;
  // The base of 100 and the bonus of 50 give 150. Owning the artifact at level 0 adds nothing,
  // whatever its initial power says.
  EXPECT_DOUBLE_EQ(Record().ReturnMaximumSellingWeight(), 150);
  Record().upgrade_Artifact[12] = 2;
  EXPECT_DOUBLE_EQ(Record().ReturnMaximumSellingWeight(), 180);
  // Without the artifact its level of 2 no longer counts, so the weight falls from 180 back to
  // 150.
  Record().count_Artifact[12] = 0;
  EXPECT_DOUBLE_EQ(Record().ReturnMaximumSellingWeight(), 150);
}

TEST_F(TableRules, BonusesSumResearchAndSets) {
  tables.research.listresearchRow = {{.id = 1, .research_type = 104, .max_level = 1, .plus_value = 1.5},
                                     {.id = 2, .research_type = 104, .max_level = 1, .plus_value = 1.5},
                                     {.id = 3, .research_type = 301, .max_level = 3, .plus_value = 10}};
  auto& sets = tables.collectiontrash.listcollectiontrashRow;
  for (auto& row : sets) row.buff_value = row.id + 1;
  sets[0].buff_type = 301;
  sets[1].buff_type = 303;
  sets[2].buff_type = 302;
  sets[4].buff_type = 308;
  Start();
  // The third research is at level 9 but has a max_level of 3, so it counts as 3 * 10 = 30.
  Record().upgrade_Techtree = {1, 1, 9};
  Record().upgrade_CollectionTrash[0] = 1;
  Data().SetPlayerTechBonus();

  EXPECT_EQ(Data().techBonus.maxTongCount, 2);
  // The 30 of the capped research and the 2 of the first set at level 1, whose levels count from 0
  // and so point to the row with id 1.
  EXPECT_EQ(Data().techBonus.trashWeight, 32);
  EXPECT_EQ(Data().techBonus.trashTime, 3);
  EXPECT_EQ(Data().techBonus.pressPower, 0);
  EXPECT_EQ(Data().techBonus.sellMaxWeight, 0);
  EXPECT_EQ(Data().collectiontrash.ReturnCollectNextLevel(0).id, 1);

  // A level past the set's last row counts as that row.
  Record().upgrade_CollectionTrash[0] = 40;
  Data().SetPlayerTechBonus();
  EXPECT_EQ(Data().techBonus.trashWeight, 32);
}

TEST_F(TableRules, TextsComeInTheChosenLanguage) {
  // Two rows share id 1, and the later one holds: "old" never shows.
  tables.stringTable.liststringtableRow = {
      {.id = 1, .en = "old"}, {.id = 1, .kor = "{0}개", .en = "{0} left"}, {.id = 2, .en = "two"}};
  platform.options.language = "th";
  Start();
  EXPECT_EQ(Tr(1, 3), "3 left");

  // The game's own setting goes before the platform's language, which is still "th".
  options.countrySetting = "ko";
  Start();
  EXPECT_EQ(Tr(1, 3), "3개");
  // Text 2 has no Korean and text 3 no row. Both come out empty, with no English in their place,
  // and are reported as missing, while kNone is empty without a report.
  EXPECT_EQ(Tr(2) + Tr(3) + Tr(kNone), "");
  EXPECT_THAT(Data().MissingTexts(), ElementsAre(2, 3));
}

}  // namespace
}  // namespace gorvik
