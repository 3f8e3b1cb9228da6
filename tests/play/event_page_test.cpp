/*
 * Follows an event through its life: the reset when a new one begins, the opening of its page, its
 * shop, and its end by the clock. The end date comes from a setting that must be in place before
 * BootWith. Tests of the end boot shortly before it, open a page, wait until the event is over and
 * then check what closes and that nothing was charged.
 */
#include "events/event_page.h"

#include "events/event_goods.h"
#include "play/event_test.h"
#include "progression/offline_reward_manager.h"
#include "progression/theme_manager.h"

namespace gorvik {
namespace {

using enum EventState;

constexpr int kEventOverText = 700110;
constexpr const char* kEndKey = "remoteConfig.event_date";

class EventPageTest : public EventTest {
 protected:
  // The game's clock starts at noon.
  void BootJustBeforeTheEnd() {
    // Twenty seconds after the clock's start, which leaves time to boot and open a page while the
    // event still runs.
    options.settings[kEndKey] = "03/05/2025 12:00:20";
    BootWith(EventBook);
    Currency() = 99999;
  }

  void WaitForTheEnd() {
    // Without this check a boot that outlasted the event would pass unnoticed, and the page would
    // have been opened too late.
    ASSERT_TRUE(Hub().eventPage->ReturnNowEventState("4"));
    WaitUntil([] { return !Hub().eventPage->ReturnNowEventState("4"); });
    Wait(1.1);
  }

  void ExpectEventOverExit() {
    EXPECT_TRUE(ShowsText(Tr(kEventOverText)));
    EXPECT_FALSE(IsVisible("exitBtn"));
    EXPECT_EQ(BackStackDepth(), 0);
    // The three tokens and the full currency show that the refused play or purchase cost nothing.
    EXPECT_EQ(Tokens(), 3);
    EXPECT_EQ(Currency(), 99999);
  }

  void OpenShop() {
    OpenEventPage(*this);
    TapWhenReady("eventShop.openBtn");
    Wait(0.3);
  }
};

TEST_F(EventPageTest, ANewEventResetsItsCurrencyOnce) {
  options.settings[kEndKey] = "03/06/2025 18:30:00";
  BootWith(EventBook, [](Player& record) {
    // A key other than the running event's makes it new, so the book's coins, tokens and purchases
    // are reset, while the snake's coins stay.
    record.lastEventKey = "3";
    record.otherData.eventCheck_Book = true;
    record.eventCoin_Book = 500;
    record.eventCoin_Snake = 70;
    record.token_Book = 0;
    record.otherData.buyCount[16] = 2;
  });
  OpenEventPage(*this);
  // From noon to 18:30 on the next day is 30 hours and 30 minutes, less the seconds already
  // played.
  EXPECT_THAT(TextOf("bookGame.timer"), testing::StartsWith("Time left : 30:29:"));
  EXPECT_EQ(Currency(), 0);
  EXPECT_EQ(Tokens(), 3);
  EXPECT_EQ(Record().otherData.buyCount[16], 0);
  EXPECT_EQ(Record().eventCoin_Snake, 70);

  Currency() = 40;
  Tokens() = 1;
  // The same event is no longer new after a restart, so the 40 coins and the single token must
  // survive.
  Restart();
  EnterMainScreen();
  OpenEventPage(*this);
  EXPECT_EQ(Currency(), 40);
  EXPECT_EQ(Tokens(), 1);
}

TEST_F(EventPageTest, AnEndThatIsNoDateMeansNoEvent) {
  options.settings[kEndKey] = "soon";
  BootWith(EventBook, [](Player& record) { record.eventCoin_Book = 500; });
  EXPECT_FALSE(IsVisible("joinBtn"));
  EXPECT_FALSE(Hub().eventPage->ReturnNowEventState("4"));
  // Without a running event nothing is reset, so the old coins remain.
  EXPECT_EQ(Currency(), 500);
}

TEST_F(EventPageTest, TheDefaultScheduleRunsAnEventThatWaitsForTheThirdTheme) {
  BootToMainScreen();
  EXPECT_FALSE(IsVisible("notice_Main"));
  TapWhenReady("joinBtn");
  EXPECT_TRUE(ShowsText(Tr(310008)));
  EXPECT_FALSE(IsVisible("EventPage.popup"));

  // The dot comes with the theme that opens the page.
  for (int row = 1; row < 3; ++row) ThemeManager::Unlock(Data().theme.listthemeRow[row].theme_id);
  EXPECT_TRUE(IsVisible("notice_Main"));
}

TEST_F(EventPageTest, TheEndClosesThePageAndLeavesTheHoliday) {
  BootJustBeforeTheEnd();
  OpenEventPage(*this);
  WaitForTheEnd();
  EXPECT_FALSE(IsVisible("EventPage.popup"));
  OpenEventPage(*this);
  Wait(0.3);
  EXPECT_FALSE(IsVisible("bookGame.openBtn"));
  EXPECT_FALSE(IsVisible("eventShop.openBtn"));
  TapWhenReady("eventDaily.openBtn");
  EXPECT_TRUE(IsVisible("dailyCheckPage"));
}

TEST_F(EventPageTest, TheEndClosesTheGameAtTheNextStart) {
  BootJustBeforeTheEnd();
  OpenEventGame(*this);
  TapWhenReady("startButton");
  WaitForTheEnd();
  // The end does not interrupt the open start area; it is noticed when this button asks for a
  // play.
  Tap("startBtn");
  ExpectEventOverExit();
}

TEST_F(EventPageTest, TheEndClosesTheShopAtTheNextPurchase) {
  BootJustBeforeTheEnd();
  OpenShop();
  WaitForTheEnd();
  Tap("contents[1].myBtn");
  ExpectEventOverExit();
}

TEST_F(EventPageTest, AOneTimeItemSellsOutUntilARestock) {
  BootWith(EventBook, [](Player& record) { record.gem = 50; });
  Currency() = 99999;
  const int owned = Record().count_Guardian[3];
  OpenShop();
  Tap("contents[1].myBtn");
  EXPECT_EQ(Record().count_Guardian[3], owned + 1);
  EXPECT_THAT(Record().unlocked_Guardian, testing::Contains(3));
  EXPECT_FALSE(IsReachable("contents[1].myBtn"));

  // The third restock takes the last of the 50 diamonds and puts the button out of reach, but the
  // item is on sale again.
  for (int restock = 0; restock < 3; ++restock) Tap("resetBtn");
  EXPECT_EQ(Record().gem, 0);
  EXPECT_FALSE(IsReachable("ChristmasEventShop.resetBtn"));
  EXPECT_TRUE(IsReachable("contents[1].myBtn"));
}

TEST_F(EventPageTest, TheCoinSackPaysTwoHoursOfOfflineIncome) {
  BootWith(EventBook);
  Hub().offlineRewardManager->SetAverageIncome(5000);
  const double expected = Hub().offlineRewardManager->ReturnOfflineRewardOneSecond() * 7200;
  // An income of zero would let the comparison below pass without any payment.
  ASSERT_GT(expected, 0);
  Currency() = 99999;
  OpenShop();
  const double before = Record().money;
  Tap("contents[0].myBtn");
  // Two hours are 7200 seconds of offline income, and the coin bonus is applied on top.
  EXPECT_NEAR(Record().money - before, expected * Hub().ReturnBonusCoin(), 1);
}

}  // namespace
}  // namespace gorvik
