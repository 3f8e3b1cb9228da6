/*
 * Tests what depends on the day: the reset at midnight, attendance calendars, daily quests, gacha
 * video draws, the event shop and the newspaper between themes. Time is moved in two ways, by
 * letting the device's clock run on while the game is away or closed, or by shifting the game's
 * network time while a page stays open. The tests then compare the saved counters and the diamonds
 * paid with the data tables. Since the day follows the network clock, the device's time zone must
 * make no difference.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/game_manager.h"
#include "core/trash_can_changer.h"
#include "data/tables/row_search.h"
#include "dev/event_setup.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "engine/drawing/pictures.h"
#include "platform/platform.h"
#include "play/play_test.h"
#include "progression/daily_quest_item.h"
#include "progression/daily_quest_manager.h"
#include "services/time_watcher.h"
#include "shop/gatcha_manager.h"

namespace gorvik {
namespace {

using testing::Each;

// Puts the device into a time zone for as long as it lives.
class DeviceZone {
 public:
  // The old value is copied before setenv, which may overwrite the text that getenv points to.
  explicit DeviceZone(int hoursAhead) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    // POSIX counts the offset in TZ westwards, hence the minus: 12 hours ahead becomes "ZONE-12"
    // and 8 behind "ZONE8".
    setenv("TZ", Format("ZONE{0}", -hoursAhead).c_str(), 1);
    tzset();
  }
  ~DeviceZone() {
    // A variable that was not set before is removed again, as an empty TZ is not the same as none.
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

class DailyProgressTest : public PlayTest {
 protected:
  static OtherData& Other() { return Record().otherData; }
  static DailyQuestManager& Quests() { return *Hub().dailyQuestManager; }
  static int CommonValue(int row) { return Data().common.listcommonRow.at(row).value; }
  static std::string Day(int index) { return Format("rewardButtons[{0}].myBtn", index); }

  // Returns the rise in diamonds from one tap. The waits let the payment arrive, so nothing else
  // may pay diamonds in the meantime.
  double GemsFrom(const std::string& button, bool video = false) {
    const double before = Record().gem;
    TapWhenReady(button);
    if (video) WatchVideo();
    Wait(video ? 2 : 0.9);
    return Record().gem - before;
  }

  // Without the offline popup, which would lie over the open page.
  void SkipDays(int days) {
    // Moves the network time alone. The wait of just over a second gives the running game time to
    // notice the new day.
    TimeWatcher::inst->nowNetworkTime = TimeWatcher::inst->nowNetworkTime.AddDays(days);
    Wait(1.1);
  }

  void OpenAttendance() {
    Tap("BurgerMenu.myBtn");
    TapWhenReady("BurgerMenu.dailyBtn");
  }
};

// How midnight passes: with the game on screen, in the background, or not running at all.
enum class Crossing { Playing, Away, Closed };

struct Night {
  Crossing crossing;
  int hoursAhead;
  // Of March 2025; the 9th is a Sunday.
  int day;
};

class MidnightTest : public DailyProgressTest, public testing::WithParamInterface<Night> {
 protected:
  // Gives the daily and weekly fields values that a reset must change, so a field that the reset
  // misses stands out. The 99 stars are the opposite case, a balance that the new day must leave
  // alone.
  void UseUpTheDay() {
    OtherData& other = Other();
    other.getDayReward = other.dailyRewardCheck[0] = other.dailyReward_1 = other.FreeGacha[2] = 1;
    other.RVCount.back() = other.dailyBubbleCnt = other.rvPlayCntBook = other.GetDailyMissionReward[1] = 1;
    other.dailyMinuteJump = 0;
    other.weeklyCheck[0] = other.eventBuyCheck[0] = true;
    Record().heart_2048 = 0;
    Record().star_Suika = 99;
    Quests().CheckQuest("101", 5);
  }

  // As a member it sets the zone before the test boots the game and puts the old one back when the
  // fixture is destroyed.
  DeviceZone zone_{GetParam().hoursAhead};
};

// Crosses one midnight in the given way and zone, then starts the game again to see that the same
// day is not counted twice.
TEST_P(MidnightTest, BeginsOneNewDayAndOnMondayANewWeek) {
  const auto [crossing, hoursAhead, day] = GetParam();
  // A new event, which Monday would bring, sets its tokens afresh.
  options.settings["remoteConfig.event_type"] = "0";
  // The first week begins on a Wednesday, and the game runs on from there.
  BootToMainScreen();
  // The game's day ends at 15:00 UTC, which is midnight nine hours ahead of UTC. This lands eight
  // seconds before it, and the wait below leaves about five.
  Away(DateTime(2025, 3, day, 14, 59, 52) - options.clock->UtcNow());
  Wait(2.5);
  const Device& device = Platform::current().device;
  // Makes sure that the zone took effect; without it the cases would all test the same thing.
  ASSERT_EQ(device.LocalNow(), device.UtcNow().AddHours(hoursAhead));
  ASSERT_EQ(Other().nextRewardTime, DateTime(2025, 3, day + 1).ToText());
  UseUpTheDay();

  // In both cases 4000 seconds take the game well past midnight. The remaining case just plays on
  // until the wait below sees the new day.
  if (crossing == Crossing::Away) Away(4000);
  if (crossing == Crossing::Closed) Restart(4000);
  WaitUntil([] { return Other().dailyCount != 0; });
  // A second start on the same day must find the reset already done, so the day count stays at 1.
  Kill();
  Start();
  WaitUntil([] { return GameManager::instance && Hub().loadCompleate; });

  const OtherData& other = Other();
  EXPECT_EQ(other.dailyCount, 1);
  EXPECT_EQ(other.nextRewardTime, DateTime(2025, 3, day + 2).ToText());
  EXPECT_THAT((std::array{other.getDayReward, other.dailyReward_1, other.FreeGacha[2], other.RVCount.back(),
                          other.dailyBubbleCnt, other.rvPlayCntBook, other.GetDailyMissionReward[1]}),
              Each(0));
  EXPECT_FALSE(other.eventBuyCheck[0]);
  EXPECT_EQ(other.dailyMinuteJump, 4);
  EXPECT_EQ(Record().heart_2048, Data().common.EVENT_initial_heart_count);
  EXPECT_EQ(Record().star_Suika, 99);
  EXPECT_EQ(DailyMissionChecker::FromJson(other.DailyQuestData).Get("101"), 0);
  // Weekly marks survive an ordinary midnight. Only the night after Sunday the 9th clears them,
  // and the next week then begins on Monday the 17th.
  EXPECT_EQ(other.weeklyCheck[0], day != 9);
  if (day == 9) EXPECT_EQ(other.NextRewardDate, DateTime(2025, 3, 17).ToText());
}

// Day 9 leads into Monday. Days 6, 8 and 10 are nights on which the week must go on, the last of
// them right after the week began.
INSTANTIATE_TEST_SUITE_P(InAnyZone, MidnightTest,
                         testing::Values(Night{Crossing::Playing, -8, 9}, Night{Crossing::Playing, 0, 10},
                                         Night{Crossing::Away, 12, 9}, Night{Crossing::Away, -8, 6},
                                         Night{Crossing::Closed, 0, 9}, Night{Crossing::Closed, 12, 8}));

TEST_F(DailyProgressTest, MidnightRestocksTheEventShopWhileItIsOpen) {
  options.settings.merge(EventSettings(EventState::EventBook));
  BootToMainScreen(UnlockEvents);
  // The event's rules hold a pointer to the record's field for its currency, so the purchase can
  // be paid for without naming that field.
  Record().*RulesOf(EventState::EventBook).currency = 99999;
  OpenEventPage(*this);
  TapWhenReady("eventShop.openBtn");
  TapWhenReady("contents[1].myBtn");
  Wait(1.5);
  EXPECT_TRUE(IsVisible("contents[1].soldOut"));
  // The game's clock started at noon.
  EXPECT_TRUE(ShowsText(Tr(700114, "11", "59")));
  SkipDays(1);
  // The page was never closed, so the shop has to refresh itself when the day changes.
  EXPECT_FALSE(IsVisible("contents[1].soldOut"));
}

// Uses up both video draws, with just over ten minutes away after each video, and then lets a new
// day restore them.
TEST_F(DailyProgressTest, TimeAwayAndMidnightGiveTheGachasVideoDrawsBack) {
  const std::string draw =
      Format("contentsBoxs[{0}].buttons[{1}].", gacha::kFoot, GachaContentsBox::kAdButton);
  BootToMainScreen();
  Tap("gachaBtn");
  for (int video = 0; video < 2; ++video) {
    TapWhenReady(draw + "myBtn");
    WatchVideo();
    TapWhenReady("replayBtn_Free");
    Away(601);
    TapWhenReady("getReward");
    WaitUntilHidden("getReward");
  }
  EXPECT_TRUE(IsVisible(draw + "unActiveBtn"));
  SkipDays(1);
  Wait(1);
  EXPECT_FALSE(IsVisible(draw + "unActiveBtn"));
  EXPECT_EQ(TextOf(draw + "rvCount"), "(2/2)");
}

// The calendar has nine days and moves on by claims, not by dates: three days pass after the first
// visit, yet the second still gets day 1. The tenth visit, number 9, is day 0 again.
TEST_F(DailyProgressTest, TenDaysOfAttendanceGoRoundTheCalendar) {
  BootToMainScreen();
  OpenAttendance();
  for (int visit = 0; visit < 10; ++visit) {
    SCOPED_TRACE(visit);
    const int day = visit % 9;
    // A day left unclaimed is offered again.
    if (visit == 2) SkipDays(1);
    EXPECT_FALSE(IsVisible("oneMoreRewardButton"));
    EXPECT_FALSE(IsReachable(Day(day + 1)));
    // The checks count the days claimed in this round, so they are back to none on the tenth
    // visit.
    EXPECT_EQ(std::ssize(FindAll("checker")), day);
    // The rewards stand in rows 20 to 28 of the common table: day 3 is paid from row 23.
    EXPECT_EQ(GemsFrom(Day(day)), CommonValue(20 + day));
    if (visit == 3) {
      // The extra reward for a video equals the day's own and can be taken once.
      EXPECT_EQ(GemsFrom("oneMoreRewardButton", true), CommonValue(20 + day));
      EXPECT_FALSE(IsReachable("oneMoreRewardButton"));
    }
    SkipDays(visit == 0 ? 3 : 1);
  }
  // The holiday calendar keeps its own count, which the ordinary one must not touch.
  EXPECT_EQ(Other().e_dailyCount, 0);
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("dailyCheckPage"));
}

// Five days are already claimed, so index 5 is the sixth and last. Claiming it must not use up the
// ordinary attendance of the same day.
TEST_F(DailyProgressTest, TheHolidayCalendarEndsWithItsSixthDay) {
  options.settings.merge(EventSettings(EventState::EventBook));
  BootToMainScreen([](Player& record) {
    UnlockEvents(record);
    record.otherData.e_dailyCount = 5;
    record.otherData.e_dailyRewardCheck = {1, 1, 1, 1, 1, 0};
  });
  OpenEventPage(*this);
  TapWhenReady("eventDaily.openBtn");
  EXPECT_EQ(GemsFrom(Day(5)), Data().common.EVENT3_attendance_reward_6);
  EXPECT_TRUE(IsReachable("oneMoreRewardButton"));
  EXPECT_EQ(Other().getDayReward, 0);
  SkipDays(1);
  // The next day shows six checks and does not begin a new round, unlike the ordinary calendar.
  EXPECT_EQ(FindAll("checker").size(), 6);
  EXPECT_FALSE(IsVisible("oneMoreRewardButton"));
}

// Counts the visible images with the given picture in a node and everything below it. A node
// without a graphic counts as 0, since a dynamic_cast of null gives null.
int ShownPictures(const Node& root, const std::string& key) {
  const auto* image = dynamic_cast<const Image*>(root.graphic);
  int count = image && image->picture() && image->picture()->key() == key && root.activeInHierarchy() ? 1 : 0;
  for (int index = 0; index < root.childCount(); ++index) count += ShownPictures(root.child(index), key);
  return count;
}

// The button says that it plays a video, and its dot says only that it can be claimed.
TEST_F(DailyProgressTest, AClaimableBonusQuestShowsOneVideoSign) {
  BootToMainScreen();
  const DailyMission bonus =
      *FindRow(Data().dailyMission.listdaliymissionRow, &DailyMission::mission_type, 201);
  Quests().CheckQuest("201", bonus.goal);
  Tap("DailyQuestManager.openBtn");
  Wait(0.3);
  const auto claimable = [](const DailyQuestItem* item) {
    return item->rewardVideoBtn->activeInHierarchy() && item->adNotice->activeInHierarchy();
  };
  const auto row = std::ranges::find_if(Quests().items, claimable);
  ASSERT_NE(row, Quests().items.end());
  // The search starts at the button's parent, so that a second sign beside the button is counted
  // too.
  EXPECT_EQ(ShownPictures(*(*row)->rewardVideoBtn->node().parent(), "video"), 1);
}

// Fills an ordinary quest and a bonus quest, claims both from the top row, and checks after a
// restart that claims and counts were kept.
TEST_F(DailyProgressTest, QuestsAreClaimedFromTheTopAndOutliveARestart) {
  BootToMainScreen();
  const auto rows = Data().dailyMission.listdaliymissionRow;
  const DailyMission sales = *FindRow(rows, &DailyMission::mission_type, 102);
  const DailyMission bonus = *FindRow(rows, &DailyMission::mission_type, 201);
  // Three more than the goal. The row shows the count cut to the goal, while the record keeps the
  // full one.
  Quests().CheckQuest("102", sales.goal + 3);
  Quests().CheckQuest("201", bonus.goal);
  Tap("DailyQuestManager.openBtn");
  Wait(0.3);
  EXPECT_EQ(TextOf("items[0].count"), Format("{0}/{0}", sales.goal));
  EXPECT_FALSE(IsReachable("items[2].getRewardBtn"));
  EXPECT_TRUE(IsVisible("DailyQuestManager.notice"));

  EXPECT_EQ(GemsFrom("items[0].getRewardBtn"), sales.reward_dia);
  // A claimed quest moves to the end of the list, which brings the bonus quest up to the top for
  // the next claim.
  EXPECT_EQ(Quests().items.back()->id, sales.id);
  EXPECT_TRUE(IsVisible("DailyQuestManager.adNotice"));
  EXPECT_EQ(GemsFrom("items[0].rewardVideoBtn", true), bonus.reward_dia);
  EXPECT_FALSE(IsVisible("DailyQuestManager.adNotice"));

  Restart();
  EnterMainScreen();
  EXPECT_TRUE(Quests().ProgressOf(sales).claimed);
  EXPECT_EQ(Quests().ProgressOf(sales).count, sales.goal + 3);
  const QuestProgress allBonuses = Quests().ProgressOf(*FindRow(rows, &DailyMission::mission_type, 206));
  // The claimed bonus counts as one of the five that quest 206 asks for.
  EXPECT_EQ(allBonuses.count, 1);
  EXPECT_EQ(allBonuses.goal, 5);

  const DailyMission playTime = *FindRow(rows, &DailyMission::mission_type, 105);
  // Play time is counted in seconds against a goal in minutes. A goal of 10, for instance, would
  // be filled up to 599, so that the last second has to come from playing.
  Quests().CheckQuest("105", playTime.goal * 60 - 1 - Quests().ProgressOf(playTime).count);
  EXPECT_FALSE(Quests().ProgressOf(playTime).IsComplete());
  Wait(1);
  EXPECT_TRUE(Quests().ProgressOf(playTime).IsComplete());
}

TEST(DailyMissionCheckerTest, KeepsWhatItCanReadAndSaturates) {
  const std::string fresh = DailyMissionChecker().ToJson();
  // Broken JSON, wrong types, lists of unequal length and a key that is no string all have to give
  // fresh counters, never a part of what was read.
  for (const char* text : {"", "{}", "[1]", "{\"keys\":", R"({"keys":["101"],"values":[]})",
                           R"({"keys":["101",2],"values":[1,2]})", R"({"keys":7,"values":7})"}) {
    EXPECT_EQ(DailyMissionChecker::FromJson(text).ToJson(), fresh) << text;
  }
  auto counters = DailyMissionChecker::FromJson(R"({"keys":["999","102"],"values":[3,2147483640]})");
  // The sum would be 2147483740, beyond the largest int of 2147483647, so the counter must stop
  // there and not wrap round. Key 999 belongs to no fresh counter but has to survive the round
  // trip.
  counters.Add("102", 100);
  counters = DailyMissionChecker::FromJson(counters.ToJson());
  EXPECT_EQ(counters.Get("102"), std::numeric_limits<int>::max());
  EXPECT_EQ(counters.Get("999"), 3);
}

// Reads the newspaper with many quick taps and expects each line's diamonds once, with the next
// theme opening after the end.
TEST_F(DailyProgressTest, TheNewspaperPaysEachLineOnceAndThenOpensTheNextTheme) {
  options.language = "ko";
  BootToMainScreen();
  const Themes::Theme& next = Data().theme.listthemeRow.at(1);
  // The expected total is the starting balance plus the diamonds of the entries that the first
  // theme lists for its ending.
  double gems = Record().gem;
  for (const int entry : Data().theme.listthemeRow[0].ending_news)
    gems += Data().ending.ReturnEnding(entry)->dia;
  Record().nowUsedBin = next.using_bin.front();
  // Changing to the first bin of the next theme is what brings up the newspaper.
  Hub().trashCanChanger->TrashCanChange(next.using_bin.front());

  Tap("NewsPage.touchPanel");
  Tap("NewsPage.touchPanel");
  EXPECT_EQ(TextOf("NewsPage.discript"), Tr(Data().ending.ReturnEnding(12)->content));
  Wait(3);
  // The text does not run to its end by itself: after three seconds without a tap the theme is
  // still locked.
  EXPECT_FALSE(Record().ReturnHaveTheme(next.theme_id));
  // The point is worked out once, before the page goes. The loop taps there until the canvas
  // begins to fade, its alpha no longer 1.
  const Vec2 middle = Find("NewsPage.touchPanel").Pixels().Center();
  while (Find("NewsPage.canvas").node->group->alpha == 1) Tap(middle);
  WaitUntilHidden("NewsPage.touchPanel");
  EXPECT_EQ(Record().gem, gems);
  WaitUntil([&] { return Record().ReturnHaveTheme(next.theme_id); });
}

}  // namespace
}  // namespace gorvik
