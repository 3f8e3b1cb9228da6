/*
 * Tests the tool that plays at random: the rules it holds a record to, the script it leaves
 * behind, and the copy of the data folder taken at a crash. The replay runs in a separate process
 * and must end in the very same record. The crash test keeps a second thread writing to the live
 * folder while the copy is taken, and then examines only the copy.
 */
#include "dev/monkey/monkey.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/numbers.h"
#include "play/play_test.h"
#include "server/database.h"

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
    // The record has to pass before it is edited, so that the complaint can only come from the
    // edit. Each case works on its own copy, which keeps the edits from adding up.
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
    // The game lives in this block only, so it is gone before the replay starts.
    RecordedGame game(folder.path, {"--language", "ko"});
    Monkey monkey(game, 3, kNow);
    while (monkey.tally().actions < 400) monkey.Act();
    game.Do("quit");
    played = PlayerToJson(Record());
  }
  // The dev program is looked up beside the running test through /proc, so this works on Linux
  // only.
  const std::string replay =
      "GORVIK_DEV=" +
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gorvik-dev").string() + " sh " +
      RecordedGame::ScriptIn(folder.path).string() + " >/dev/null";
  ASSERT_EQ(std::system(replay.c_str()), 0);
  // Compared as text, so a single differing member or digit fails the test.
  EXPECT_EQ(FileSystem().Read(folder.path / "replay/Load.json"), played);
}

// While the copy is taken, a file comes and goes and a database changes two numbers together, as the game's
// writer and its server do. A few crashes, since a copy that is not taken whole may still be lucky once.
TEST(MonkeyTest, ACrashLeavesWholeFilesAndADatabaseAsOfACommit) {
  const TempFolder folder;
  RecordedGame game(folder.path, {});
  // Long enough that a note copied halfway would show by its length.
  const std::string note(100'000, 'n');
  for (int crash = 0; crash < 5; ++crash) {
    game.Start(kNow, crash);
    game.Wait(3);
    const std::filesystem::path live = game.driver().options.dataFolder;
    std::atomic<bool> stop = false;
    std::atomic<int> rounds = 0;
    std::thread writer([&] {
      Database pair(live / "Server/pair.db");
      // The table may have come over from an earlier round. Each round adds a row, and the updates
      // below touch every row, so a and b stay equal in all of them.
      pair.Run("CREATE TABLE IF NOT EXISTS pair (a INTEGER, b INTEGER)");
      pair.Run("INSERT INTO pair VALUES (0, 0)");
      FileSystem files;
      while (!stop) {
        // Between the two updates a is one ahead of b. Only a copy that splits the transaction can
        // show that state.
        Transaction both(pair);
        pair.Run("UPDATE pair SET a = a + 1");
        pair.Run("UPDATE pair SET b = b + 1");
        both.Commit();
        // Written under another name and then renamed, so note.json is either absent or whole at
        // any moment.
        const std::filesystem::path draft = live / ("note" + ToText(++rounds) + ".tmp");
        files.Write(draft, note);
        files.Rename(draft, live / "note.json");
        files.Remove(live / "note.json");
      }
    });
    while (rounds < 100) std::this_thread::yield();
    // The writer is still at work here. An assertion that returned from the test at this point
    // would destroy a thread not yet joined, which ends the process, so this one only records the
    // failure.
    EXPECT_NO_THROW(game.Stop(true));
    stop = true;
    writer.join();

    const std::filesystem::path copy = game.nextData();
    // No note at all is a valid result, since the writer keeps removing it.
    if (const std::optional<std::string> copied = FileSystem().Read(copy / "note.json"))
      EXPECT_EQ(*copied, note);
    Database pair(copy / "Server/pair.db");
    for (const Database::Row& row : pair.Run("SELECT a, b FROM pair")) EXPECT_EQ(row[0], row[1]);
    // SQLite answers this check with the single row "ok" when it finds nothing wrong.
    EXPECT_EQ(Database(copy / "Server/server.db").Run("PRAGMA integrity_check"),
              std::vector<Database::Row>{{"ok"}});
  }
}

}  // namespace
}  // namespace gorvik
