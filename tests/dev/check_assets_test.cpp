/*
 * Plants one fault after another in a small project folder and in the small tables, then runs the
 * asset check and looks for a message about each. The check is handed only the assets folder but
 * reports on src/page.cpp too, so the two folders must lie side by side as they do here. Rows in
 * the messages count from 0.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "data/data_fixture.h"
#include "dev/check_assets/asset_check.h"

namespace gorvik {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

TEST(AssetCheck, NamesEachFaultAndWhereItStands) {
  const TempFolder project;
  std::filesystem::create_directories(project.path / "assets/art");
  std::filesystem::create_directories(project.path / "src");
  std::filesystem::create_directories(project.path / "assets/audio");
  // An effect, which dies away, in the place of a piece of music, which loops.
  std::filesystem::copy_file(std::filesystem::path(GORVIK_SOURCE_ASSETS) / "audio/success.ogg",
                             project.path / "assets/audio/music_stage.ogg");
  std::ofstream(project.path / "assets/settings.json") << R"({"prices": {"bargain": 10}})";
  // Text 7 exists and text 8 does not. The list breaks across two lines, so the 8 is found only if
  // the whole initializer is read.
  std::ofstream(project.path / "src/page.cpp")
      << "constexpr int kTitleText = 7;\nconstexpr std::array kHintTexts = {7,\n 8};";
  Tables tables = SmallTables();
  // The English has a placeholder that the Korean lacks.
  tables.stringTable.liststringtableRow = {{.id = 7, .kor = "개", .en = "{0} left"}};
  tables.vehicle.listvehicleRow[1].img_name = "van";
  tables.bin.listbinRow[2].bin_name = 9;
  // This bin is 30 high and the next has no height, so the complaint falls on row 3, not on this
  // one.
  tables.bin.listbinRow[2].default_height = 30;
  // One edit with two results: the id 1001 now appears twice, and trash 1004, which theme 3003
  // uses, is gone.
  tables.trash.listtrashRow[3].id = 1001;
  // The second row joins to slot 2 of the row above, where only slot 1 is filled.
  tables.techtree.listtechtreeRow = {{.research_1 = 1001}, {.research_5 = 1002, .joint_5 = {2}}};
  Shops::Shop& bargain = tables.shop.listshopRow.emplace_back();
  bargain.product_id = "bargain";
  bargain.goods_id_1 = 201;
  // Pays out 11 diamonds, goods 201, for a price of 10.
  bargain.goods_count_1 = 11;
  tables.SetUp();

  const auto problems = AssetCheck(project.path / "assets", tables).Run();
  // A project this small has many more faults, such as further missing sounds, so other messages
  // may stand among these and in any order.
  EXPECT_THAT(problems,
              IsSupersetOf(
                  {R"(vehicle.json, row 1, img_name = "van": there is no picture "van")",
                   R"(stringtable.json, row 0, kor = "개": text 7 must have the placeholders of the English)",
                   "bin.json, row 2, bin_name = 9: there is no such text",
                   "bin.json, row 3, default_height = 0: is shorter than the bin before it at its top level",
                   "trash.json, row 3, id = 1001: is the id of an earlier row",
                   "theme.json, row 2, using_trash = [1004]: there is no trash 1004",
                   "techtree.json, row 1, joint_5 = [2]: slot 2 of the row above holds no research",
                   "common.json, selling_exponent = 0: must be one of [120]",
                   "page.cpp, kHintTexts = 8: there is no such text", "audio/click.ogg: is missing",
                   "audio/music_stage.ogg: falls silent where it loops"}));
  EXPECT_THAT(problems, testing::Contains(HasSubstr(R"("bargain": returns more diamonds than it costs)")));
  // Text 7 is in the table, so a complaint about kTitleText would be a false alarm.
  EXPECT_THAT(problems, Not(testing::Contains(HasSubstr("kTitleText"))));
  EXPECT_THAT(problems, Not(testing::Contains(HasSubstr("a copy of its cell"))));
}

}  // namespace
}  // namespace gorvik
