#include "dev/monkey/monkey.h"

#include <cmath>
#include <cstdlib>

#include "play/play_test.h"

namespace gorvik {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const DateTime kNow(2025, 3, 5, 3, 0, 0);

TEST_F(PlayTest, TheMonkeysRulesNameWhatIsWrongWithARecord) {
  const std::pair<RecordEdit, const char*> kCases[] = {
      {[](Player& record) { record.gem = -1; }, "gem is -1"},
      {[](Player& record) { record.money = INFINITY; }, "money is Infinity"},
      {[](Player& record) { record.count_Foot[3] = -2; }, "count_Foot is -2"},
      {[](Player& record) { record.upgrade_Bin[0] = 9999; }, "upgrade_Bin is 9999 of"},
      {[](Player& record) { record.unlocked_Bin.push_back(0); }, "unlocked_Bin lists 0 twice"},
      {[](Player& record) { record.otherData.timers[1] = NAN; }, "timers reads back as something else"},
  };
  Start();
  for (const auto& [edit, complaint] : kCases) {
    RecordRules rules;
    Player record = Record();
    rules.Check(record);
    edit(record);
    const auto check = [&] { rules.Check(record); };
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(MonkeyTest, ItsScriptReplaysToTheSameRecord) {
  const TempFolder folder;
  std::string played;
  {
    RecordedGame game(folder.path, {"--language", "ko"});
    Monkey monkey(game, 3, kNow);
    while (monkey.tally().actions < 400) monkey.Act();
    game.Do("quit");
    played = PlayerToJson(Record());
  }
  const std::string replay =
      "GORVIK_DEV=" +
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gorvik-dev").string() + " sh " +
      RecordedGame::ScriptIn(folder.path).string() + " >/dev/null";
  ASSERT_EQ(std::system(replay.c_str()), 0);
  EXPECT_EQ(FileSystem().Read(folder.path / "replay/Load.json"), played);
}

}  // namespace
}  // namespace gorvik
