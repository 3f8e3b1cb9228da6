/*
 * Drives the mail box through its widgets and checks that a mail is paid once, whatever the order
 * of takes, late replies, crashes and restarts. Mail builds an entry, List makes the fake server
 * return a set of them, and OpenBoxWith points the game at that server before opening the box. As
 * the server keeps listing what was taken, a mail stays away only if the game itself remembers it.
 * Tests that use the server after a restart set its address again. Gems are compared before and
 * after, with amounts chosen so that the sum tells which mails were paid.
 */
#include <nlohmann/json.hpp>

#include "dev/monkey/crash_copy.h"
#include "dev/side_menu.h"
#include "dev/temp_folder.h"
#include "platform/platform.h"
#include "play/play_test.h"
#include "services/time_watcher.h"
#include "support/fake_server.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;

class MailTest : public PlayTest {
 protected:
  // The send date is counted back from the game's clock, so the game must be running. A mail lasts
  // 168 hours, so the default age of 1 leaves 167. The count is text, which lets a test send
  // numbers too large for an integer.
  static Json Mail(int idx, const std::string& gems, double hoursOld = 1, const std::string& title = "") {
    const DateTime sent = TimeWatcher::inst->ReturnNow().AddHours(-hoursOld);
    return {
        {"idx", idx}, {"item_id", 201}, {"count", gems}, {"message", title}, {"send_date", sent.ToText()}};
  }

  // The server goes on listing these, whatever it is told.
  void List(const Json& mails) { server.AnswerWith(Json{{"result", 1}, {"maillist", mails}}.dump()); }

  void OpenBoxWith(const Json& mails) {
    List(mails);
    Platform::current().settings.SetServerHost(server.Url());
    OpenBox();
  }

  void OpenBox() {
    OpenFromSideMenu(*this, "postBtn");
    Wait(1.5);
  }

  // As a player would to get the most: takes whatever is in the box.
  void TakeAllThatIsListed() {
    OpenBox();
    // With nothing left to take the button is out of reach, and the method then just opens and
    // closes the box.
    if (IsReachable("allGetButton")) Tap("allGetButton");
    Wait(1);
    PressKey(Key::Back);
  }

  std::vector<std::string> Column(const std::string& field) const {
    std::vector<std::string> texts;
    for (const Widget& widget : FindAll("PostItem." + field)) texts.push_back(widget.ShownText());
    return texts;
  }

  FakeServer server;
};

TEST_F(MailTest, ANewPlayerHasAWelcomeMailForAWeek) {
  BootToMainScreen();
  OpenBox();
  EXPECT_THAT(Column("title"), ElementsAre("Welcome to Gorvik!"));
  // A little under 167 hours remain by now or exactly that many; the display drops fractions of an
  // hour.
  EXPECT_THAT(Column("descript"), ElementsAre("167 h left"));
}

TEST_F(MailTest, AMailIsGoneOnceItsWeekIsOver) {
  BootToMainScreen();
  // Leaves just under two hours of the week, shown as 1 h. The two hours of the next absence then
  // end it.
  Away(7 * 24 * 3600 - 7200);
  // The reward for the time away covers the screen and has to be taken before the menu can be
  // used.
  TapWhenReady("getReward");
  OpenBox();
  EXPECT_THAT(Column("descript"), ElementsAre("1 h left"));
  PressKey(Key::Back);

  Away(7200);
  TapWhenReady("getReward");
  OpenBox();
  EXPECT_THAT(Column("title"), testing::IsEmpty());
  EXPECT_TRUE(IsVisible("noPostSign"));
}

TEST_F(MailTest, RowsShowPlainTitlesCountsInTheAmountFormatAndNoNegativeTime) {
  BootToMainScreen();
  // Neither the colour tag nor the placeholder may be interpreted; the title must appear letter
  // for letter.
  const std::string markup = "<color=#ff0000>Sorry</color> {0}";
  OpenBoxWith({Mail(1, "12000000000000000000", 47.5, markup), Mail(2, "1" + std::string(308, '0'), 167.49),
               Mail(3, "7", 200)});
  EXPECT_THAT(Column("title"), ElementsAre(markup, "", ""));
  // Each letter step is a factor of a thousand: F is the sixth, 10^18, and cx the 102nd, 10^306,
  // so 10^308 reads 100cx.
  EXPECT_THAT(Column("rewardCount"), ElementsAre("x12F", "x100cx", "x7"));
  // 168 - 47.5 is 120.5 hours, cut to 120. 168 - 167.49 is 0.51 hours, or 30.6 minutes, cut to 30.
  // An age of 200 hours would be negative and shows 0.
  EXPECT_THAT(Column("descript"), ElementsAre("120 h left", "30 min left", "0 min left"));
}

TEST_F(MailTest, EachMailIsGrantedOnceHoweverTheTakesAreMixed) {
  BootToMainScreen();
  const double gems = Record().gem;
  // One digit place per mail: a total of 4321 means that each was paid once, and any other digit
  // names the mail that went wrong.
  OpenBoxWith({Mail(1, "1"), Mail(2, "20"), Mail(3, "300"), Mail(4, "4000")});
  Tap("getButton");
  PressKey(Key::Back);
  // Opening again fetches the list, which still contains mail 1, so its absence comes from the
  // game's own memory.
  OpenBox();
  EXPECT_THAT(Column("rewardCount"), ElementsAre("x20", "x300", "x4A"));

  Tap("getRVButton");
  WatchVideo();
  Tap("allGetButton");
  EXPECT_TRUE(IsVisible("noPostSign"));
  EXPECT_FALSE(IsReachable("allGetButton"));
  PressKey(Key::Back);
  OpenBox();
  EXPECT_THAT(Column("rewardCount"), testing::IsEmpty());
  EXPECT_EQ(Record().gem, gems + 4321);
}

TEST_F(MailTest, RepliesThatComeLateBringNoTakenMailBack) {
  BootToMainScreen();
  const double gems = Record().gem;
  const Json mails = {Mail(1, "1"), Mail(2, "20"), Mail(3, "300")};
  OpenBoxWith(mails);
  Http& http = Platform::current().http;
  // Requests now stay unanswered, and game time runs on without waiting for them.
  server.FallSilent();
  http.waitsForReplies = false;

  Tap("getButton");
  PressKey(Key::Back);
  OpenBox();
  // Until the list is given up on, with what is known of it.
  WaitUntilVisible("PostManager.popup");
  // The server has not confirmed the take, yet mail 1 is already left out of the remembered list.
  EXPECT_THAT(Column("rewardCount"), ElementsAre("x20", "x300"));
  Tap("allGetButton");

  // Everything asked meanwhile is answered now, with the list as it was at first.
  List(mails);
  http.waitsForReplies = true;
  PressKey(Key::Back);
  OpenBox();
  EXPECT_TRUE(IsVisible("noPostSign"));
  EXPECT_EQ(Record().gem, gems + 321);
}

TEST_F(MailTest, AServerThatDripsOrNeverAnswersIsSaidNotToHaveAnswered) {
  BootToMainScreen();
  OpenBox();
  ASSERT_THAT(Column("rewardCount"), ElementsAre("x100"));
  PressKey(Key::Back);
  const double gems = Record().gem;
  Platform::current().settings.SetServerHost(server.Url());
  const auto saysSo = [this] { return ShowsText(Tr(2813002)); };

  const std::pair<const char*, std::function<void()>> servers[] = {
      {"drips a byte a second", [this] { server.Drip(); }},
      {"never answers", [this] { server.FallSilent(); }},
  };
  // The first pass takes the welcome mail and the second finds the box empty, so the 100 gems are
  // expected once for both.
  for (const auto& [misbehaviour, misbehave] : servers) {
    SCOPED_TRACE(misbehaviour);
    misbehave();
    OpenFromSideMenu(*this, "postBtn");
    WaitUntil(saysSo, 12);
    // The box still opens after the message, with the mails known from before.
    WaitUntilVisible("PostManager.popup", 1);
    EXPECT_FALSE(IsVisible("GameManager.loading"));
    // Taking waits for no reply: the mail is paid and marked at once, and the server is told later.
    if (IsReachable("allGetButton")) Tap("allGetButton");
    Wait(1);
    EXPECT_TRUE(IsVisible("noPostSign"));
    PressKey(Key::Back);

    // A coupon depends on the server's verdict, so its page must end in a message instead of
    // waiting on.
    OpenFromSideMenu(*this, "optionBtn");
    TapWhenReady("OptionManager.coupon");
    EnterCoupon(*this, "SQUASH");
    EXPECT_EQ(TextOf("OptionManager.reactionText"), Tr(2803002));
    TapWhenReady("reactionBtn");
    PressKey(Key::Back);
    PressKey(Key::Back);
  }
  EXPECT_EQ(Record().gem, gems + 100);
}

// The server lets go of a mail as soon as it is taken, so a crash a moment later must find it paid.
class MailCrashTest : public MailTest, public testing::WithParamInterface<const char*> {};

TEST_P(MailCrashTest, AMailTakenJustBeforeACrashIsPaidOnce) {
  BootToMainScreen();
  OpenFromSideMenu(*this, "optionBtn");
  TapWhenReady("OptionManager.coupon");
  // The coupon adds the mail of 300, so the box holds two and taking one differs from taking all.
  EnterCoupon(*this, "SQUASH");
  TapWhenReady("reactionBtn");
  PressKey(Key::Back);
  PressKey(Key::Back);
  const double gems = Record().gem;
  OpenBox();
  ASSERT_THAT(Column("rewardCount"), ElementsAre("x100", "x300"));

  Tap(GetParam());
  // Long enough for the server to have heard of it, and far from the next autosave.
  Step(2);
  const TempFolder crashed;
  // Copied while the game still runs, so that the next start finds what a crash at this moment
  // would have left.
  CopyAsACrashWouldLeave(options.dataFolder, crashed.path);
  Kill();
  options.dataFolder = crashed.path;
  Start();
  EnterMainScreen();
  TakeAllThatIsListed();
  // Whichever button was used, the first take and the one after the crash add up to 100 + 300.
  EXPECT_EQ(Record().gem, gems + 400);
  // The temporary folder is destroyed when this body ends, before the fixture, so the game using
  // it has to stop first.
  Kill();
}

INSTANTIATE_TEST_SUITE_P(OneAndAll, MailCrashTest, testing::Values("PostItem.getButton", "allGetButton"),
                         [](const auto& info) {
                           return std::string(info.param).starts_with("all") ? "All" : "One";
                         });

TEST_F(MailTest, AServerThatListsTakenMailAgainNeverHasItPaidTwice) {
  BootToMainScreen();
  const double gems = Record().gem;
  Json mails = Json::array();
  // More than ever fitted into the list that was kept before.
  for (int idx = 1; idx <= 400; ++idx) mails.push_back(Mail(idx, "1", idx * 0.1));
  OpenBoxWith(mails);
  Tap("allGetButton");
  PressKey(Key::Back);
  TakeAllThatIsListed();
  // After this the taken ids can come only from what was saved.
  Restart();
  EnterMainScreen();
  Platform::current().settings.SetServerHost(server.Url());
  TakeAllThatIsListed();
  EXPECT_EQ(Record().gem, gems + 400);

  // Once their week is over the page refuses them anyway, and their ids are let go.
  Restart(7 * 24 * 3600);
  EnterMainScreen();
  Platform::current().settings.SetServerHost(server.Url());
  TakeAllThatIsListed();
  EXPECT_EQ(Record().gem, gems + 400);
  EXPECT_THAT(Record().otherData.TakenMail, testing::IsEmpty());
}

TEST_F(MailTest, TakingAllPaysAMailListedTwiceOnceAndOneWhoseWeekIsOverNot) {
  BootToMainScreen();
  const double gems = Record().gem;
  // Mail 1 appears twice under one id, and mail 2 is 169 hours old, an hour past its week. That
  // leaves 20 gems to pay.
  OpenBoxWith({Mail(1, "20"), Mail(1, "20"), Mail(2, "300", 7 * 24 + 1)});
  Tap("allGetButton");
  Wait(1);
  EXPECT_EQ(Record().gem, gems + 20);
}

TEST_F(MailTest, TheListOfTakenMailThatAnOlderGameKeptStillHolds) {
  BootToMainScreen();
  const double gems = Record().gem;
  const Json mails = {Mail(1, "20"), Mail(2, "300")};
  const std::string sent = mails[0]["send_date"];
  // Each entry is an id and its send date in brackets. Mail 9 is not on the server's list and must
  // do no harm. The restart has to follow, so that the game starts with this text in place.
  Platform::current().preferences.SetString("TakenMail", "[1 " + sent + "][9 " + sent + "]");
  Restart();
  EnterMainScreen();
  OpenBoxWith(mails);
  EXPECT_THAT(Column("rewardCount"), ElementsAre("x300"));
  Tap("allGetButton");
  EXPECT_EQ(Record().gem, gems + 300);
}

TEST_F(MailTest, APageLeftOpenRefusesAMailWhoseWeekHasEnded) {
  BootToMainScreen();
  const double gems = Record().gem;
  // 2.5 hours remain for the first and 0.76 hours, 45.6 minutes, for the second. An hour away ends
  // only the second, whose row stays on the open page until it is tapped.
  OpenBoxWith({Mail(1, "20", 7 * 24 - 2.5), Mail(2, "300", 7 * 24 - 0.76)});
  EXPECT_THAT(Column("descript"), ElementsAre("2 h left", "45 min left"));

  Away(3600);
  TapWhenReady("getReward");
  Wait(1.5);
  EXPECT_THAT(Column("descript"), ElementsAre("1 h left", "0 min left"));
  // Taps the second row's button by its place on the screen. The take is refused with a message
  // and the row goes.
  Tap(FindAll("PostItem.getButton").at(1).Pixels().Center());
  EXPECT_EQ(TextOf("dataCallErrorText"), Tr(2803001));
  EXPECT_THAT(Column("rewardCount"), ElementsAre("x20"));
  Tap("allGetButton");
  Wait(1);
  EXPECT_EQ(Record().gem, gems + 20);
}

TEST_F(MailTest, AfterAWeekAwayTheOpenPageHasNothingLeftToPay) {
  BootToMainScreen();
  const double gems = Record().gem;
  OpenBox();
  ASSERT_THAT(Column("descript"), ElementsAre("167 h left"));
  Away(8 * 24 * 3600);
  // Gives the page time to empty itself; nobody closes or reopens it.
  Wait(1.5);
  EXPECT_TRUE(IsVisible("noPostSign"));
  EXPECT_FALSE(IsReachable("PostItem.getButton"));
  EXPECT_EQ(Record().gem, gems);
}

TEST_F(MailTest, ABoxThatCannotBeFetchedStaysClosed) {
  BootToMainScreen();
  server.AnswerWith(R"({"result": 0})");
  Platform::current().settings.SetServerHost(server.Url());
  OpenBox();
  EXPECT_TRUE(ShowsText(Tr(900005)));
  EXPECT_FALSE(IsVisible("PostManager.popup"));
  // A failed fetch must leave nothing behind for the Back key to close.
  EXPECT_EQ(BackStackDepth(), 0);

  Platform::current().device.internetReachable = false;
  OpenBox();
  EXPECT_EQ(TextOf("normalPopupText"), Tr(900027));
}

}  // namespace
}  // namespace gorvik
