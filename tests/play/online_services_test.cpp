#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "dev/monkey/crash_copy.h"
#include "dev/temp_folder.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "services/database_manager.h"
#include "services/player_initialize_manager.h"
#include "services/time_watcher.h"
#include "support/fake_server.h"

namespace gorvik {
namespace {

using Json = nlohmann::json;

// How far the game's clock is ahead of the true time.
double ClockLead() {
  return TimeWatcher::inst->nowNetworkTime - Platform::current().clock->UtcNow();
}

class OnlineServicesTest : public PlayTest {
 protected:
  void SwitchToFakeServer() { Platform::current().settings.SetServerHost(server.Url()); }
  static DatabaseManager& Client() { return *DatabaseManager::inst; }

  // Fetches the list without opening the box. The single step lets the reply reach postbox, which
  // the tests then read.
  void ListMail(const Json& mails) {
    server.AnswerWith(Json{{"result", 1}, {"maillist", mails}}.dump());
    SwitchToFakeServer();
    Client().PostDataBaseMailBoxCall();
    Step();
  }

  static Json Mail(int idx, int item, const std::string& count) {
    return {{"idx", idx}, {"item_id", item}, {"count", count}};
  }

  FakeServer server;
};

TEST_F(OnlineServicesTest, TheClockKeepsTrueTimeThroughAbsencesAndARestart) {
  BootToMainScreen();
  // ReturnNow gives the network time moved nine hours ahead, while nowNetworkTime is comparable
  // with UTC.
  EXPECT_EQ(TimeWatcher::inst->ReturnNow(), TimeWatcher::inst->nowNetworkTime.AddHours(9));
  // Each round lasts less than a second. A clock that lost the fraction on every return would fall
  // up to 18 seconds behind, far outside the tolerance.
  for (int glance = 0; glance < 20; ++glance) {
    Wait(0.9);
    Away(0);
  }
  Away(1800);
  EXPECT_NEAR(ClockLead(), 0, 2.5);

  Data().RestartGame();
  Wait(60);
  EXPECT_NEAR(ClockLead(), 0, 2.5);

  SwitchToFakeServer();
  // A reply without a time must leave the clock right after two hours away.
  server.AnswerWith("no time to give");
  Away(7200);
  Wait(1.1);
  EXPECT_NEAR(ClockLead(), 0, 2.5);
}

TEST_F(OnlineServicesTest, SettingTheDeviceClockDoesNotMoveTheGameClock) {
  BootToMainScreen();
  for (const double error : {-1800.0, 86400.0}) {
    // The device clock is changed while the game is out of focus, as it would be in the system's
    // settings.
    app().SetFocus(false);
    Platform::current().device.clockError = error;
    app().SetFocus(true);
    Wait(1.1);
    EXPECT_NEAR(ClockLead(), 0, 3.5) << error;
  }
}

TEST_F(OnlineServicesTest, EachSoundPairOfAPushMessageGetsItsPopupInTurn) {
  Start([](Player& record) { record.otherData.tutorialCompleate = record.otherData.cutSceneCompleate = 1; });
  Platform::current().files.Write(
      "Inbox/gift.json",
      R"({"201": "50", "999": "1", "101": "-5", "302": "inf", "303": "lots", "301": "1.5", "305": 3})");
  EnterMainScreen(false);
  const Player before = Record();
  // Just 201 and 305 get popups. The others are an unknown item, a negative amount, an infinite
  // one, a word and a fraction. An amount may be a string or a plain number.
  for (const char* amount : {"50", "3"}) {
    WaitUntilVisible("PushRewardPopup.popup");
    EXPECT_EQ(TextOf("PushRewardPopup.rewardCount"), amount);
    TapWhenReady("PushRewardPopup.getButton");
  }
  Wait(2);
  EXPECT_FALSE(IsVisible("PushRewardPopup.popup"));
  EXPECT_EQ(Record().gem, before.gem + 50);
  EXPECT_EQ(Record().magnet, before.magnet + 3);
}

// Its message has left the inbox by then.
TEST_F(OnlineServicesTest, APushGiftTakenJustBeforeACrashIsKept) {
  BootToMainScreen();
  const double gems = Record().gem;
  Platform::current().files.Write("Inbox/gift.json", R"({"201": "50"})");
  TapWhenReady("PushRewardPopup.getButton");
  const TempFolder crashed;
  // Copied right after the tap, with no time for a later save, so the gift must already be on
  // disk.
  CopyAsACrashWouldLeave(options.dataFolder, crashed.path);
  Kill();
  options.dataFolder = crashed.path;
  Start();
  EXPECT_EQ(Record().gem, gems + 50);
  // Stops the game before the temporary folder it runs from is removed.
  Kill();
}

// A gift that has come is the player's until taken, however the game ends: quit or crashed, on the title page
// or with its popup shown.
TEST_F(OnlineServicesTest, APushGiftIsKeptUntilTakenAndPaidOnce) {
  for (const bool crash : {false, true}) {
    for (const bool onTitle : {true, false}) {
      SCOPED_TRACE(std::string(crash ? "crashed" : "quit") +
                   (onTitle ? " on the title page" : " with its popup"));
      BootToMainScreen();
      // Read again on each pass, because the data folder carries the gems of earlier passes along.
      const double gems = Record().gem;
      Restart();
      if (!onTitle) EnterMainScreen();
      Platform::current().files.Write("Inbox/gift.json", R"({"201": "50"})");
      Wait(2);
      if (!onTitle) EXPECT_TRUE(IsVisible("PushRewardPopup.popup"));
      if (crash) {
        const TempFolder crashed;
        CopyAsACrashWouldLeave(options.dataFolder, crashed.path);
        Kill();
        // Puts the crash copy in place of the real folder, so both endings go on from the same
        // path. The game has to be stopped by then, and the temporary copy does not outlive this
        // block.
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::copy(crashed.path, options.dataFolder, std::filesystem::copy_options::recursive);
        Start();
      } else {
        Restart();
      }
      EnterMainScreen(false);
      TapWhenReady("PushRewardPopup.getButton");
      EXPECT_EQ(Record().gem, gems + 50);
      // A gift already taken must not be offered again by a later start.
      Restart();
      EnterMainScreen(false);
      Wait(3);
      EXPECT_FALSE(IsVisible("PushRewardPopup.popup"));
      EXPECT_EQ(Record().gem, gems + 50);
    }
  }
}

// A crash after the gift was saved and before its message left the inbox: the message comes again.
TEST_F(OnlineServicesTest, APushMessageHandedOverAgainPaysOnce) {
  BootToMainScreen();
  const double gems = Record().gem;
  Platform::current().files.Write("Inbox/gift.json", R"({"201": "50"})");
  WaitUntilVisible("PushRewardPopup.popup");
  // With the popup shown the gift has been recorded, and its message id is the last in the list.
  const std::string id = Record().otherData.pushMessageIds.back();
  Kill();
  // Puts the same message back under the same id. It is written while the game is stopped, so the
  // next start finds both the saved gift and the message.
  std::ofstream(options.dataFolder / "Inbox" / (id + ".gift")) << R"({"201": "50"})";
  Start();
  EnterMainScreen(false);
  TapWhenReady("PushRewardPopup.getButton");
  Wait(3);
  EXPECT_FALSE(IsVisible("PushRewardPopup.popup"));
  EXPECT_EQ(Record().gem, gems + 50);
}

TEST_F(OnlineServicesTest, AMailIsGrantedOnceThoughTheServerGoesOnListingIt) {
  // The leading zero is accepted: "0200" pays 200.
  const Json mails = {Mail(1, 201, "10"), Mail(2, 201, "0200")};
  BootToMainScreen();
  const double gems = Record().gem;
  ListMail(mails);
  const PostBox::Post first = Client().postbox.maillist.at(0);
  int grants = 0;
  // The grant is left to the callback, which here counts and pays nothing. Mail 1 therefore adds
  // no gems, and the total at the end is 200, not 210.
  EXPECT_TRUE(Client().PostDataBaseGetMailCall(first, [&grants] { ++grants; }));
  EXPECT_FALSE(Client().PostDataBaseGetMailCall(first, [&grants] { ++grants; }));
  EXPECT_EQ(grants, 1);
  Client().GetAllPostMail();
  Client().GetAllPostMail();

  // Shows that the taken ids survive a restart, as the server lists both mails again.
  Restart();
  EnterMainScreen();
  ListMail(mails);
  Client().GetAllPostMail();
  EXPECT_EQ(Record().gem, gems + 200);
}

TEST_F(OnlineServicesTest, TheReplyToATakenMailIsKeptApartFromTheList) {
  BootToMainScreen();
  ListMail({Mail(1, 201, "10"), Mail(2, 201, "20")});
  // This reply has a result but no list. Read into postbox, it would lose mail 2.
  server.AnswerWith(R"({"result": 1})");
  EXPECT_TRUE(Client().PostDataBaseGetMailCall(Client().postbox.maillist.at(0), [] {}));
  Step();
  EXPECT_EQ(Client().singleMail.result, 1);
  ASSERT_EQ(Client().postbox.maillist.size(), 1U);
  EXPECT_EQ(Client().postbox.maillist.front().idx, 2);
}

TEST_F(OnlineServicesTest, OnlySoundMailsGrantAnything) {
  BootToMainScreen();
  const Player before = Record();
  // The first four must pay nothing: a negative count, a word, and two ids that match no item.
  // Item 5003 is the third foot, and the last count is larger than a 64-bit integer can hold.
  ListMail({Mail(1, 201, "-5"), Mail(2, 701, "many"), Mail(3, 5099, "1"), Mail(4, 5199, "1"),
            Mail(5, 5003, "2"), Mail(6, 302, "12000000000000000000")});
  Client().GetAllPostMail();
  EXPECT_EQ(Record().gem, before.gem);
  EXPECT_FALSE(Record().noAdsCheck);
  EXPECT_EQ(Record().count_Guardian, before.count_Guardian);
  EXPECT_EQ(Record().count_Foot[2], 2);
  // Two of the same foot unlock it once.
  EXPECT_EQ(Record().unlocked_Foot.size(), before.unlocked_Foot.size() + 1);
  EXPECT_EQ(Record().junk, 1.2e19);
}

TEST_F(OnlineServicesTest, ACouponsVerdictComesFromItsOwnReply) {
  BootToMainScreen();
  Client().PostDataBaseCoupon("SQUASH");
  Step();
  EXPECT_TRUE(Client().couponResult.Succeeded());

  // A save is sent just before the second coupon, so neither its reply nor the earlier success may
  // pass for that coupon's verdict.
  Client().PostDataBaseSendSaveData();
  SwitchToFakeServer();
  server.AnswerWith("");
  Client().PostDataBaseCoupon("OTHER");
  Wait(2);
  EXPECT_FALSE(Client().couponResult.Succeeded());
}

TEST_F(OnlineServicesTest, ProgressAndACloudCopyReachTheGamesService) {
  BootToMainScreen([](Player& record) {
    record.level = 4;
    record.unlocked_Theme = {3001, 3002};
  });
  Wait(2);
  const LocalGamesService& games = Platform::current().standIns->games;
  EXPECT_EQ(games.BestScore("bins"), std::ssize(Record().unlocked_Bin));
  // Two unlocked themes reach the second achievement and not the third.
  EXPECT_TRUE(games.IsUnlocked("theme2"));
  EXPECT_FALSE(games.IsUnlocked("theme3"));

  PlayerInitializeManager& player = *Client().player;
  player.OpenSavedGame();
  // The games service is given time to answer before the copy is loaded, and again before it is
  // read.
  Wait(1);
  player.LoadData();
  Wait(1);
  EXPECT_EQ(player.playerClaudData.level, 4);
  EXPECT_EQ(player.playerClaudData.saveDate, player.timeChecker.ToText());
}

}  // namespace
}  // namespace gorvik
