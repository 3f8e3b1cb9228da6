/*
 * Buys through the shop's cards and checks what each purchase takes from and adds to the record. A
 * test boots with a chosen number of gems, opens a tab, buys by card path and confirms the popup;
 * later days are reached by restarting with the time moved on. Gems are often set to the exact sum
 * or one short of it, so a wrong price shows at once. Settings for events must be in place before
 * the boot.
 */
#include <map>

#include "core/game_manager.h"
#include "data/goods_ids.h"
#include "dev/event_setup.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "progression/buff_manager.h"
#include "services/reward_video_manager.h"
#include "services/time_watcher.h"
#include "shop/item_shop_manager.h"

namespace gorvik {
namespace {

// Positions in tabBtns; Open without an argument takes tab 0.
constexpr int kWeeklyTab = 1;
constexpr int kGemTab = 2;

class ShopTest : public PlayTest {
 protected:
  static ItemShopManager& Shop() { return *Hub().itemShopManager; }

  void BootWithGems(double gems) {
    BootToMainScreen([gems](Player& record) { record.gem = gems; });
  }
  void Open(int tab = 0) {
    Tap("ItemShopManager.openBtn");
    TapWhenReady(Format("ItemShopManager.tabBtns[{0}]", tab));
    Wait(0.3);
  }
  // Takes the path of the card, such as "panels[1]", and waits for both its button and the
  // confirmation, so it fits only purchases that succeed. Refused ones are tapped directly.
  void Buy(const std::string& card) {
    TapWhenReady(card + ".myBtn");
    TapWhenReady("compleateBtn");
  }
  // The days pass while the game is closed, so whatever renews daily or weekly has to notice it at
  // the start.
  void ComeBackAfter(double days) {
    Restart(days * DateTime::kSecondsPerDay);
    EnterMainScreen();
  }
};

TEST_F(ShopTest, EveryGoodsIdCreditsItsOwnEntryAndNoOther) {
  BootToMainScreen();
  const Player& r = Record();
  const OtherData& o = r.otherData;
  // Reads the record anew at each call and returns values, so two results can be compared as
  // before and after. Comparing whole maps also catches a reward that lands in a second entry.
  const auto holdings = [&] {
    return std::map<int, double>{{101, r.money},
                                 {201, r.gem},
                                 {202, r.ticketGuardian},
                                 {203, r.ticketFoot},
                                 {204, r.ticketArtifact},
                                 {301, r.heart_2048},
                                 {302, r.junk},
                                 {303, r.gum},
                                 {304, r.tongs},
                                 {305, r.magnet},
                                 {306, r.eventCoin_Toothpaste},
                                 {307, r.star_Suika},
                                 {308, r.eventCoin_Suika},
                                 {309, r.token_Snake},
                                 {310, r.eventCoin_Snake},
                                 {311, r.token_Book},
                                 {312, r.eventCoin_Book},
                                 {701, o.playerNoAds},
                                 {803, o.playerAuto_Speed},
                                 {804, o.playerAuto_Sell},
                                 {805, o.playerBuff_ChargeSpeed},
                                 {901, o.playerBuff_Power},
                                 {902, o.playerBuff_Bonus},
                                 {903, o.playerBuff_Guardian},
                                 {904, o.playerBuff_ClusterPower},
                                 {905, o.playerBuff_ClusterCargo}};
  };
  for (const auto& [id, ignored] : holdings()) {
    std::map<int, double> expected = holdings();
    // Goods below kNoAds are counted, so 700 are added; from there on an entry goes up by one step
    // whatever the count. The expectation is taken anew in each round because earlier rewards stay
    // in the record.
    expected[id] += id < goods::kNoAds ? 700 : 1;
    ItemShopManager::AddReward(id, 0, 700);
    EXPECT_EQ(holdings(), expected) << id;
  }

  // The loop has already raised this entry once, so three further steps end at 3 only if the store
  // goes no higher.
  for (int step = 0; step < 3; ++step) ItemShopManager::AddReward(goods::kGumStoreStep, 0, 0);
  EXPECT_EQ(o.playerBuff_ClusterCargo, 3);

  // Compares the whole record as text, so unknown ids and pack names may not change even a field
  // that the map above leaves out.
  const std::string before = PlayerToJson(r);
  for (int id : {801, 802, 5002, 0}) ItemShopManager::AddReward(id, 0, 5);
  Shop().GetShopItem("gorvik_pack_99");
  Shop().GetShop3Item("gorvik_pack_1");
  EXPECT_EQ(PlayerToJson(r), before);
  EXPECT_FALSE(IsVisible("compleatePopup"));
}

TEST_F(ShopTest, TheFreeItemComesOnceADay) {
  BootWithGems(0);
  EXPECT_TRUE(IsVisible("ItemShopManager.notice"));
  Open();
  TapWhenReady("panels[0].myBtn");
  Wait(0.5);
  EXPECT_EQ(FindAll("ShopRewardBox.icon").size(), 2U);
  TapWhenReady("compleateBtn");
  EXPECT_FALSE(IsReachable("panels[0].myBtn") || IsVisible("ItemShopManager.notice"));

  // Ends the game abruptly, unlike Restart, so the claim must have been saved when it was made;
  // otherwise the free item could be had twice in a day.
  Kill();
  Start();
  EnterMainScreen();
  EXPECT_EQ(Record().gem, 30);
  Open();
  EXPECT_FALSE(IsReachable("panels[0].myBtn"));

  ComeBackAfter(1);
  EXPECT_TRUE(IsVisible("ItemShopManager.notice"));
  Open();
  Buy("panels[0]");
  EXPECT_EQ(Record().gem, 60);
}

TEST_F(ShopTest, AChainOffersItsPacksInTurnForTheirPrices) {
  // Enough for the first two packs and one gem short of the third, which costs 1400. The refused
  // tap must leave the 1399 untouched.
  BootWithGems(200 + 650 + 1399);
  Open();
  for (const char* price : {"200", "650"}) {
    EXPECT_EQ(TextOf("panels[1].price"), price);
    Buy("panels[1]");
  }
  Tap("panels[1].myBtn");
  EXPECT_TRUE(ShowsText(Tr(260012)));
  EXPECT_EQ(Record().gem, 1399);
  EXPECT_EQ(Record().ticketGuardian, 40);

  Record().gem = 1400;
  Buy("panels[1]");
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(Record().ticketGuardian, 100);
  // After its last pack the chain has nothing more to offer.
  EXPECT_FALSE(IsVisible("panels[1].myBtn"));
}

TEST_F(ShopTest, APackWithoutAPriceIsNotOffered) {
  options.settings["prices.gorvik_pack_2"] = "";
  BootWithGems(0);
  Open();
  EXPECT_FALSE(IsVisible("panels[1].myBtn"));
}

TEST_F(ShopTest, WeeklyPacksSellOutAndAreBackOnMonday) {
  BootWithGems(2000);
  Open(kWeeklyTab);
  for (int pack = 0; pack < 4; ++pack) Buy(Format("panels3[{0}]", pack));
  EXPECT_TRUE(IsVisible("soldOutImage"));
  EXPECT_EQ(Record().gem, 960);
  // From Wednesday noon.
  EXPECT_THAT(TextOf("ItemShopManager.timer"), testing::StartsWith("107:59:"));

  // Four days on it is Sunday noon, still the same week; one more day makes it Monday.
  ComeBackAfter(4);
  Open(kWeeklyTab);
  EXPECT_TRUE(IsVisible("soldOutImage"));
  ComeBackAfter(1);
  Open(kWeeklyTab);
  EXPECT_FALSE(IsVisible("soldOutImage"));
  Buy("panels3[0]");
  EXPECT_EQ(Record().ticketGuardian, 60);
}

TEST_F(ShopTest, NoAdsPaysARewardWithoutAVideo) {
  BootWithGems(2500);
  Open();
  Buy("panels[2]");
  PressKey(Key::Back);
  Tap("gachaBtn");
  // No WatchVideo follows: with the ads bought off, the tap itself has to bring the reward.
  TapWhenReady("contentsBoxs[0].buttons[0].myBtn");
  EXPECT_EQ(Record().accumulatedGatchaGuardian, 10);
  EXPECT_EQ(Record().ticketGuardian, 20);
}

TEST_F(ShopTest, TheDiamondShopSellsPastTheCapAndReportsIt) {
  BootWithGems(60);
  Open(kGemTab);
  const double tongs = Record().tongs;
  Journal& journal = Platform::current().standIns->journal;
  // Empties the journal of what the boot and the opening reported, so the event found below comes
  // from this purchase.
  journal.TakeEvents();
  Buy("panels_Gem[2]");
  EXPECT_THAT(journal.TakeEvents(), testing::Contains(testing::FieldsAre("dia_use", "id", "구매_집게")));
  // The first purchase cost 50 of the 60 gems, so this one cannot be paid, and the tongs must have
  // grown by 10 only once.
  Tap("panels_Gem[2].myBtn");
  EXPECT_EQ(Record().gem, 10);
  EXPECT_EQ(Record().tongs, tongs + 10);
}

TEST_F(ShopTest, ACardInAnotherPageLeavesOnceBoughtOut) {
  // Exactly the sum of the four purchases below, which is why the gems end at 0.
  BootWithGems(4600);
  Tap("BuffManager.onPageBtn");
  Buy("powerUpPagePanel");
  EXPECT_EQ(Hub().buffManager->ReturnBuff(slot::kCoins), 2);
  EXPECT_FALSE(IsVisible("powerUpPagePanel.myBtn"));
  PressKey(Key::Back);

  Hub().metalCollectVideoManager->OpenPage();
  Buy("metalCollectPanel");
  EXPECT_THAT(TextOf("metalCollectPanel.name"), testing::EndsWith("(1/2)"));
  // The small shop stays hidden after the first of two purchases and takes the card's place only
  // when both are made.
  EXPECT_FALSE(IsVisible("collectMiniShop"));
  Buy("metalCollectPanel");
  Buy("panels_Collect[0]");
  EXPECT_EQ(Record().gem, 0);
  EXPECT_EQ(Record().junk, 5000);
}

TEST_F(ShopTest, OnlyTheRunningEventsPackIsSoldAndOnlyThreeTimes) {
  options.settings.merge(EventSettings(EventState::EventSnake));
  BootToMainScreen(UnlockEvents);
  Record().gem = 1000;
  const int tokens = Record().token_Snake;
  Open();
  // Panels of all events exist side by side, and only that of the running event may be active.
  EXPECT_TRUE(Shop().panels[11]->activeSelf());
  EXPECT_FALSE(Shop().panels[10]->activeSelf());
  PressKey(Key::Back);

  OpenEventPage(*this);
  TapWhenReady("eventShop.openBtn");
  for (int purchase = 0; purchase < 3; ++purchase) Buy("Event01PagePanel");
  EXPECT_FALSE(IsVisible("Event01PagePanel.myBtn"));
  EXPECT_EQ(Record().token_Snake, tokens + 15);
  // Three purchases take 450 gems; the remaining 550 would pay for more, so it is the limit that
  // ends the sale.
  EXPECT_EQ(Record().gem, 550);
}

TEST_F(ShopTest, TheEventCardTakesNothingOnceItsEventHasEnded) {
  options.settings.merge(EventSettings(EventState::EventSnake));
  options.settings["remoteConfig.event_date"] = "03/05/2025 12:10:00";
  BootToMainScreen(UnlockEvents);
  Record().gem = 1000;
  OpenEventPage(*this);
  TapWhenReady("eventShop.openBtn");
  Wait(0.3);
  const Vec2 card = Find("Event01PagePanel.myBtn").Pixels().Center();
  Down(0, card);
  // Moves the clock past the event's end while the finger is still on the card. The press began
  // during the sale, so the end has to be checked again when the finger lifts.
  TimeWatcher::inst->nowNetworkTime = TimeWatcher::inst->nowNetworkTime.AddSeconds(3600);
  Up(0, card);
  EXPECT_TRUE(ShowsText(Tr(700110)));
  EXPECT_EQ(Record().gem, 1000);
  EXPECT_FALSE(IsVisible("Event01PagePanel.myBtn") || IsVisible("compleatePopup"));
  // The event's pages must have closed as well, leaving nothing for Back to close.
  EXPECT_EQ(BackStackDepth(), 0);
}

TEST_F(ShopTest, ANewPackMovesUpToJustBelowTheFreeItem) {
  BootWithGems(0);
  // Marked before the shop first opens, so that the cards are arranged with the mark in place.
  Data().shop.shopSets[3][0].hot_mark = 2;
  Open();
  EXPECT_TRUE(IsVisible("panels[3].newSign"));
  // Only the card's place among its siblings changes. It keeps its index in panels, so code that
  // finds cards by index is not affected by the move.
  EXPECT_EQ(&Shop().contentsParent->child(1), &Shop().panels[3]->node());
}

}  // namespace
}  // namespace gorvik
