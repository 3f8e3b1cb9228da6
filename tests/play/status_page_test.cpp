/*
 * Opens the info page on the main screen and checks its three faces: the status rows, the hall of
 * fame and the level reward. The tests prepare the player's record or the game's data tables
 * first, then compare the texts on the page with them. Closing the page must leave the back stack
 * empty.
 */
#include "data/currency.h"
#include "dev/late_game.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "play/play_test.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

using StatusPageTest = PlayTest;

TEST_F(StatusPageTest, ANewPlayerSeesWhatIsStillLocked) {
  BootToMainScreen();
  Record().nowUsedGuardian = kNone;
  Tap("onInfoBtn");
  EXPECT_EQ(TextOf("status[2].data"), "100%");
  EXPECT_EQ(TextOf("status[6].title"), Tr(111008));
  EXPECT_EQ(TextOf("status[8].title"), Tr(111009));
  // Rows 6 and 8 show a title for what is locked, and only six rows have a value.
  EXPECT_EQ(FindAll("data").size(), 6U);
  EXPECT_FALSE(IsVisible("guardianSprite"));
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("BottomMenuManager.info"));
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(StatusPageTest, EachSkillRowShowsItsOwnSkill) {
  BootToMainScreen([](Player& record) {
    LateGame(record);
    record.unlocked_Skill = {4001, 4002, 4003, 4004, 4005};
    record.upgrade_Skill = {0, 1, 2, 3, 4};
  });
  // With equal figures for all skills, only the upgrade level tells the rows apart. Level 2 gives
  // 10000 + 2 * 250 = 10500, shown as 10.50%. Row 4 thus shows skill 4003, and rows 5, 6 and 7
  // show 4002, 4005 and 4004.
  for (Skills::Skill& skill : Data().skill.listskillRow) {
    skill.initial_value = 10000;
    skill.addend_value = 250;
  }
  Tap("onInfoBtn");
  EXPECT_EQ(TextOf("status[4].data"), "10.50%");
  EXPECT_EQ(TextOf("status[5].data"), "10.25%");
  EXPECT_EQ(TextOf("status[6].data"), "11.00%");
  EXPECT_EQ(TextOf("status[7].data"), "10.75%");
  EXPECT_EQ(TextOf("guardianGrade"), Data().guardian.listguardianRow[2].grade);
  TapWhenReady("InfoManager.exitBtn");
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(StatusPageTest, TheHallOfFameFollowsTheLoadThatGrowsBehindIt) {
  BootToMainScreen();
  Tap("onInfoBtn");
  TapWhenReady("InfoManager.rankingBtn");
  const double before = Record().maximizeWeight;
  // The load has to grow while the page is open, or a text drawn once at opening would pass too.
  WaitUntil([before] { return Record().maximizeWeight > before; });
  EXPECT_EQ(TextOf("myContents[0].nowOption"), Currency::ToCurrencyString(Record().maximizeWeight, false));
  EXPECT_EQ(FindAll("playerBackground").size(), 1U);
  EXPECT_TRUE(IsVisible("myContents[1].medals[0]"));
  EXPECT_FALSE(IsVisible("myContents[1].medals[2]"));
  EXPECT_FALSE(IsVisible("status[0].data"));
  Tap("InfoManager.statusBtn");
  EXPECT_TRUE(IsVisible("status[0].data"));
}

// A tap claims one level and a hold the rest, each claim the same way: with its sound and the pages redrawn.
TEST_F(StatusPageTest, ALevelRewardIsClaimedAlikeByATapAndByAHold) {
  BootToMainScreen([](Player& record) { record.level = 6; });
  const Audio& audio = engine().audio();
  const AudioClip sound(clip::kFiles[clip::kUpgrade]);
  // Counted from here, so that earlier uses of the clip do not matter.
  const int before = audio.TimesAsked(sound);
  Tap("onInfoBtn");
  TapWhenReady("LevelUpReward.upgradeTrigger");
  EXPECT_EQ(Record().otherData.getRewardLevel, 1);
  EXPECT_EQ(audio.TimesAsked(sound), before + 1);
  // Level 6 allows five rewards. The tap took one, the hold takes the other four and stops there,
  // with one sound for each.
  Hold("LevelUpReward.upgradeTrigger", 3);
  EXPECT_EQ(Record().otherData.getRewardLevel, 5);
  EXPECT_EQ(audio.TimesAsked(sound), before + 5);
}

}  // namespace
}  // namespace gorvik
