/*
 * Puts copies of a player's record in the three places the game keeps them, the file Load.json,
 * the preference JsonData and the file BackUp.json, and checks which one a start takes up. Start()
 * quits and starts again on the same platform, so a later start sees only what reached the disk or
 * the preferences. The later tests cut saves short at every step, fill the disk and reset the
 * game, then start once more to see what survived.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/data_fixture.h"
#include "engine/engine.h"

namespace gorvik {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class Persistence : public DataTest {
 protected:
  // The diamonds tell the copies apart.
  static std::string Copy(int level, double gem, const std::string& saveDate = "") {
    // Theme 3001 and bin 2001 are rows of SmallTables, so a copy made here refers to things that
    // exist.
    Player player{.dataTypeVersion = 3, .nowUsedTheme = 3001, .nowUsedBin = 2001, .level = level, .gem = gem};
    player.saveDate = saveDate;
    return PlayerToJson(player);
  }

  // Overwrites all three places, so that a case in a loop inherits no copy from the case before
  // it.
  void Store(const std::string& main, const std::string& preference, const std::string& backUp) {
    platform->files.Write("Load.json", main);
    platform->preferences.SetString("JsonData", preference);
    platform->files.Write("BackUp.json", backUp);
  }

  // A missing or unreadable file throws from value() and fails the test, instead of passing for a
  // record of initial values.
  Player Stored(const std::string& name) {
    return PlayerFromJson(platform->files.Read(name).value()).value();
  }
};

TEST_F(Persistence, FirstStartSavesANewPlayer) {
  Start();
  const Player stored = Stored("Load.json");
  EXPECT_EQ(stored.dataTypeVersion, 3);
  EXPECT_EQ(stored.nowUsedGuardian, 5101);
  EXPECT_THAT(stored.unlocked_Theme, ElementsAre(3001));
  EXPECT_THAT(stored.unlocked_Skill, ElementsAre(4001));
  // The first bin is listed as 0, not by its id 2001, while themes and skills are listed by id.
  EXPECT_THAT(stored.unlocked_Bin, ElementsAre(0));
  EXPECT_THAT(stored.otherData.FreeGacha, ElementsAre(0, 0, 0));
  EXPECT_EQ(stored.count_Foot[0], 1);
  EXPECT_EQ(Record().maxtimumSellingWeight, 100);

  const std::string text = Data().ReturnPlayerData();
  EXPECT_EQ(platform->files.Read("Load.json"), text);
  EXPECT_EQ(platform->preferences.GetString("JsonData"), text);
}

TEST_F(Persistence, ChoosesTheBestCopy) {
  // Sound JSON that lacks nowUsedBin. The cases count it as damaged, so even its level of 9 does
  // not win.
  const std::string noBin = R"({"level": 9, "nowUsedTheme": 3001})";
  // `gem` is the count held by the copy that must win. Above level 1 the first usable copy wins,
  // whatever the levels behind it. A main copy at level 1 gives way to the preference at level 7,
  // and two copies at level 1 give way even to a backup at level 0, unless that backup is damaged
  // or, as in the last case, was saved ten minutes before the main copy.
  const struct {
    const char* what;
    std::string main, preference, backUp;
    double gem;
  } cases[] = {
      {"the main copy", Copy(2, 1), Copy(7, 2), Copy(9, 3), 1},
      {"an empty file", "", Copy(7, 2), Copy(9, 3), 2},
      {"a torn file", Copy(7, 1).substr(0, 200), Copy(1, 2), "", 2},
      {"two damaged copies", noBin, "{", Copy(3, 3), 3},
      {"a fresh record over a lost one", Copy(1, 1), Copy(7, 2), Copy(9, 3), 2},
      {"two fresh records", Copy(1, 1), Copy(1, 2), Copy(0, 3), 3},
      {"a damaged backup", Copy(1, 1), Copy(1, 2), noBin, 1},
      {"play since a reset", Copy(1, 1, "03/05/2025 03:10:00"), "", Copy(1, 3, "03/05/2025 03:00:00"), 1},
  };
  for (const auto& each : cases) {
    Store(each.main, each.preference, each.backUp);
    Start();
    EXPECT_EQ(Record().gem, each.gem) << each.what;
  }
}

// Sound JSON, but far larger than any record that play could make: read whole, it would take seconds.
TEST_F(Persistence, PassesOverACopyFarLargerThanAnyRecord) {
  std::string outsized = Copy(9, 1);
  // Six MiB of spaces after the opening brace change nothing in the JSON, so only the size can
  // rule the copy out.
  outsized.insert(1, std::string(std::size_t{6} << 20, ' '));
  Store(outsized, Copy(7, 2), "");
  Start();
  EXPECT_EQ(Record().gem, 2);
  Store(Copy(1, 1), "", outsized);
  Start();
  EXPECT_EQ(Record().gem, 1);

  // The preferences hold a copy too.
  Store(Copy(1, 3), "", "");
  // Written straight to the file, since the copy under JsonData is of ordinary size and only the
  // padding makes the preferences too large. Read, it would win with level 7 over level 1.
  platform->files.Write(
      Preferences::kFileName,
      nlohmann::json{{"JsonData", Copy(7, 2)}, {"padding", std::string(std::size_t{9} << 20, ' ')}}.dump());
  Start();
  EXPECT_EQ(Record().gem, 3);
}

TEST_F(Persistence, BacksUpFromLevelFive) {
  Store(Copy(4, 1), "", Copy(2, 3));
  Start();
  EXPECT_EQ(Stored("BackUp.json").gem, 3);
  // The main copy wins in both halves, being above level 1, but only at level 5 does it replace
  // the backup's 3 diamonds with its own 1.
  Store(Copy(5, 1), "", Copy(2, 3));
  Start();
  EXPECT_EQ(Stored("BackUp.json").gem, 1);
}

TEST_F(Persistence, KeepsWhatItCannotUseAside) {
  Store("torn", "", "torn too");
  Start();
  EXPECT_EQ(Record().level, 1);

  Record().level = 8;
  Record().dataTypeVersion = 1;
  Data().SaveData();
  // With this option a start refuses the older dataTypeVersion of 1. The record of level 8 goes to
  // kept-2, because kept-1 already holds the torn file and must not be lost.
  options.dataCheckMode = true;
  Start();
  EXPECT_EQ(Record().level, 1);
  EXPECT_EQ(platform->files.Read("Load.json.kept-1"), "torn");
  EXPECT_EQ(platform->files.Read("BackUp.json.kept-1"), "torn too");
  EXPECT_EQ(Stored("Load.json.kept-2").level, 8);
}

TEST_F(Persistence, ACrashAtAnyStepOfASaveLeavesTheLastRecordOrTheOneBefore) {
  Start();
  Record().level = 6;
  int steps = 0;
  for (bool crashed = true; crashed; ++steps) {
    Record().gem = 1;
    Data().SaveData();
    // The record with 1 diamond has to be on the disk whole before steps are counted, so that the
    // crash falls into the second save alone.
    platform->files.Drain();
    Record().gem = 2;
    platform.disk->StopAfter(steps);
    Data().SaveData();
    Data().SaveEmaData();
    platform->files.Drain();
    crashed = platform.disk->HasStopped();

    Start();
    ASSERT_EQ(Record().level, 6) << "after " << steps << " steps";
    ASSERT_THAT(Record().gem, AnyOf(1, 2)) << "after " << steps << " steps";
  }
  // The count also rises after the round that no longer crashed, so more than 9 means that at
  // least nine crash points were tried.
  EXPECT_GT(steps, 9);
  // The last round ran to its end, so here the older record would no longer do.
  EXPECT_EQ(Record().gem, 2);
}

TEST_F(Persistence, AFullDiskKeepsTheOldRecordUntilASaveSucceeds) {
  Start();
  platform->files.Drain();
  Record().gem = 2;
  // Not one step gets through from here on. The second save shows that a repeated failure does no
  // harm to the old file either.
  platform.disk->StopAfter(0);
  Data().SaveData();
  Data().SaveData();
  EXPECT_EQ(Stored("Load.json").gem, 0);

  platform.disk->Recover();
  // The failed saves left the 2 diamonds in memory, and this save brings them to the disk.
  Data().SaveData();
  Start();
  EXPECT_EQ(Record().gem, 2);
}

TEST_F(Persistence, AResetLeavesNoCopyOfTheOldProgress) {
  Engine engine(GORVIK_SOURCE_ASSETS, 1);
  // All three copies are at level 9, so any one that outlived the reset would show as level 9
  // after the next start.
  Store(Copy(9, 1), Copy(9, 2), Copy(9, 3));
  Start();
  platform->preferences.SetInt("hiscore", 5);
  Data().ResetAll();
  Start();
  EXPECT_EQ(Record().level, 1);
  EXPECT_FALSE(platform->preferences.HasKey("hiscore"));
}

}  // namespace
}  // namespace gorvik
