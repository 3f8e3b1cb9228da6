#include <filesystem>
#include <fstream>
#include <thread>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/side_menu.h"
#include "dev/temp_folder.h"
#include "engine/engine.h"
#include "engine/widgets/text_field.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/play_test.h"
#include "services/option_manager.h"
#include "support/fake_server.h"
#include "ui/sound_players.h"

namespace gorvik {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

LocalGamesService& Games() {
  return Platform::current().standIns->games;
}

class OptionsTest : public PlayTest {
 protected:
  // Level 7 and money 5000 are the state that the cloud test saves, plays past and expects back.
  void OpenOptions() {
    BootToMainScreen([](Player& record) {
      record.level = 7;
      record.money = 5000;
    });
    OpenFromSideMenu(*this, "optionBtn");
    Wait(0.4);
  }

  // The verdict is read before reactionBtn dismisses it, which leaves the field free for the next
  // code.
  std::string VerdictOn(const std::string& code) {
    EnterCoupon(*this, code);
    std::string verdict = TextOf("reactionText");
    TapWhenReady("reactionBtn");
    return verdict;
  }

  // Success and failure are reported in the same label, so it is read only after checkPopup has
  // gone and the save is settled. The cloud popup must already be open.
  std::string SaveToCloud() {
    ConfirmCloud(*this, "saveBtn");
    WaitUntilHidden("checkPopup");
    return TextOf("dataCallErrorText");
  }
};

TEST_F(OptionsTest, TheSwitchesAreKeptOverARestart) {
  OpenOptions();
  Tap("bgm.myBtn");
  Restart();
  EnterMainScreen();
  OpenFromSideMenu(*this, "optionBtn");
  // The negated "or" demands that both are off: the manager that plays the music and the panel
  // that shows its state. The next line asks the opposite of the sound effects, which were not
  // touched.
  EXPECT_FALSE(BGMManager::instance->IsSwitchedOn() || IsVisible("bgm.enablePanel"));
  EXPECT_TRUE(SoundManager::instance->IsSwitchedOn() && IsVisible("sfx.enablePanel"));
}

TEST_F(OptionsTest, TheLinksLeadOutsideAndTheIdCanBeCopied) {
  options.language = "ko";
  OpenOptions();
  const Device& device = Platform::current().device;
  Tap("privatePolicy");
  EXPECT_EQ(device.LastOpenedLink(), "https://example.com/gorvik/privacy/ko");
  Tap("moreGames");
  // The last opened link is still the privacy page, which proves that the tap opened nothing; the
  // message takes its place. Once the table holds an address, the same button opens it.
  EXPECT_EQ(device.LastOpenedLink(), "https://example.com/gorvik/privacy/ko") << "no link is set";
  EXPECT_TRUE(ShowsText(Tr(2807001)));
  Data().share.listshareRow.front().store_address_aos = "https://example.com/gorvik/android";
  Wait(1.5);
  Tap("moreGames");
  EXPECT_EQ(device.LastOpenedLink(), "https://example.com/gorvik/android");
  Tap("sendMail");
  EXPECT_THAT(device.LastOpenedLink(), StartsWith("mailto:support@example.com?subject=%EA%B3%A0"));
  // The mail's body carries the player id, then two encoded line breaks (%0A%0A) and the device
  // model.
  EXPECT_THAT(device.LastOpenedLink(), HasSubstr(Games().PlayerId() + "%0A%0ADevice%20Model%20%3A%20"));
  Tap("copyBtn");
  EXPECT_EQ(device.LastCopiedText(), Games().PlayerId());
  EXPECT_FALSE(IsVisible("_privacyButton"));
}

// As the desktop's opener says when it has no program for a kind of link, such as mailto:.
constexpr const char* kOpenerWithoutMethod =
    "#!/bin/sh\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n";

TEST_F(OptionsTest, ALinkThatTheDesktopCannotOpenShowsItsAddress) {
  const TempFolder programs;
  const std::filesystem::path failing = programs.path / "xdg-open";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before it is made executable and run.
  std::ofstream(failing) << kOpenerWithoutMethod;
  std::filesystem::permissions(failing, std::filesystem::perms::owner_all);
  OpenOptions();
  Device& device = Platform::current().device;
  // The opener runs in real time, while the game's clock here waits for nobody.
  const auto awaitOpener = [this] {
    // Up to 100 tries of 20 ms give the opener about two real seconds. Each try also steps the
    // game, without which a popup could not appear. A case that expects no popup uses up the whole
    // wait.
    for (int tries = 0; tries < 100 && !IsVisible("normalPopupText"); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      Step();
    }
  };
  const auto shownAfterTapping = [&](const std::string& button) {
    Tap(button);
    awaitOpener();
    // An empty string stands for no popup. One that did appear is closed, or the next case would
    // read it as its own.
    std::string shown = IsVisible("normalPopupText") ? TextOf("normalPopupText") : "";
    if (!shown.empty()) TapWhenReady("normalPopupBtn");
    return shown;
  };

  // An opener can fail by exiting with an error or by not existing at all; "true" exits with
  // success and must show nothing. For mail the popup names the bare address, without the mailto:
  // prefix or the subject.
  const struct {
    std::string opener;
    std::string button;
    std::string shown;
  } cases[] = {
      {failing.string(), "sendMail", Tr(2813001, "support@example.com")},
      {failing.string(), "privatePolicy", Tr(2813001, "https://example.com/gorvik/privacy")},
      {(programs.path / "missing").string(), "privatePolicy",
       Tr(2813001, "https://example.com/gorvik/privacy")},
      {"true", "sendMail", ""},
  };
  for (const auto& [opener, button, shown] : cases) {
    SCOPED_TRACE(button);
    SCOPED_TRACE(opener);
    device.linkOpener = opener;
    EXPECT_EQ(shownAfterTapping(button), shown);
  }

  // The same for the store, where the game sends a player whose version is too old.
  device.linkOpener = failing.string();
  // The loop ended on an opener that succeeds, hence the failing one set again just above. No
  // button is tapped here, so the popup is awaited and read directly.
  Hub().OpenStore();
  awaitOpener();
  EXPECT_THAT(TextOf("normalPopupText"), HasSubstr("/store/apps/details?id="));
}

TEST_F(OptionsTest, ACouponPaysByMailOnce) {
  OpenOptions();
  Tap("OptionManager.coupon");
  // Case does not matter: the lower-case code is accepted, so the same code in capitals counts as
  // already used.
  EXPECT_EQ(VerdictOn("squash"), Tr(900032));
  EXPECT_EQ(VerdictOn("SQUASH"), Tr(900034));
  PressKey(Key::Back);
  PressKey(Key::Back);

  // Read after the coupon was accepted but before any mail is opened. Had the coupon paid on the
  // spot instead of by mail, the gain below would fall short of 400.
  const double gems = Record().gem;
  OpenFromSideMenu(*this, "postBtn");
  TapWhenReady("getButton");
  TapWhenReady("getButton");
  Wait(2);
  EXPECT_EQ(Record().gem, gems + 100 + 300) << "the welcome mail and the coupon's";
  EXPECT_TRUE(IsVisible("noPostSign"));
}

TEST_F(OptionsTest, HostileCouponsGetAnOrdinaryRefusal) {
  OpenOptions();
  Tap("OptionManager.coupon");
  for (const std::string& code :
       std::vector<std::string>{"", "\"'`", "%s%n%00 100%", "' OR 1=1; DROP TABLE mail;--",
                                "x&coupon_id=SQUASH", std::string(10000, 'A')}) {
    // SQUASH is a valid code, so if the "&" reached the server unescaped, "x&coupon_id=SQUASH"
    // could be accepted instead of refused. The message keeps 40 characters, since one code has
    // 10,000.
    EXPECT_EQ(VerdictOn(code), Tr(900033)) << code.substr(0, 40);
  }
}

TEST_F(OptionsTest, ACouponWithoutAReplyFailsEvenAfterASuccess) {
  FakeServer server;
  OpenOptions();
  Tap("OptionManager.coupon");
  // This success comes first so that a result left over from it would show up below as 900032.
  EXPECT_EQ(VerdictOn("SQUASH"), Tr(900032));
  Platform::current().settings.SetServerHost(server.Url());
  server.AnswerWith("Bad Gateway");
  EXPECT_EQ(VerdictOn("OTHER"), Tr(900031));
  // A well-formed reply with an unexpected result reads the same as one that is no JSON at all.
  // Only a missing connection has a message of its own.
  server.AnswerWith(R"({"result": -6})");
  EXPECT_EQ(VerdictOn("OTHER"), Tr(900031));
  Platform::current().device.internetReachable = false;
  EXPECT_EQ(VerdictOn("OTHER"), Tr(900027));
}

TEST_F(OptionsTest, ACouponWaitsUnderTheCoverForItsOwnReply) {
  FakeServer server;
  OpenOptions();
  Tap("OptionManager.coupon");
  Platform::current().settings.SetServerHost(server.Url());
  server.FallSilent();
  // Game time must run on while the request is open, or the cover could not be watched during the
  // wait.
  Platform::current().http.waitsForReplies = false;

  // The server takes its time.
  TapWhenReady("OptionManager.couponInputSpace");
  // Entered step by step, because VerdictOn goes straight on to the verdict and this test has to
  // look at the screen before there is one.
  Type("SQUASH");
  Tap("OptionManager.couponBtn");
  Wait(4);
  EXPECT_TRUE(IsVisible("GameManager.loading"));
  EXPECT_FALSE(IsVisible("reactionText"));
  server.AnswerWith(R"({"result": 1})");
  WaitUntilVisible("reactionText");
  EXPECT_EQ(TextOf("reactionText"), Tr(900032));
  TapWhenReady("reactionBtn");

  server.FallSilent();
  EnterCoupon(*this, "OTHER");
  // With no reply at all the game gives up by itself, says so and lifts the cover.
  EXPECT_EQ(TextOf("reactionText"), Tr(2803002));
  EXPECT_FALSE(IsVisible("GameManager.loading"));
  server.AnswerWith(R"({"result": 1})");
}

TEST_F(OptionsTest, TheCouponFieldTakesNoControlCharactersAndSixtyFourAtMost) {
  OpenOptions();
  Tap("OptionManager.coupon");
  TapWhenReady("OptionManager.couponInputSpace");
  Type("SQ\tU\x1b[2J\r\x7f\u0085ASH");
  // Only the escape character itself is dropped, so the printable "[2J" after it stays. Tab,
  // carriage return, delete and U+0085 go too, which leaves 9 characters.
  EXPECT_EQ(Hub().optionManager->couponInputSpace->text(), "SQU[2JASH");
  Type(std::string(100, 'E'));
  // Of the 100 letters typed, 64 - 9 = 55 still fit and the rest are ignored.
  EXPECT_EQ(Hub().optionManager->couponInputSpace->text(), "SQU[2JASH" + std::string(64 - 9, 'E'));
}

TEST_F(OptionsTest, LoadingTheCloudCopyUndoesLaterPlay) {
  OpenOptions();
  Tap("dataSaveLoad");
  WaitUntilVisible("serverLevel");
  EXPECT_EQ(TextOf("serverLevel"), Tr(210027));
  Wait(0.4);
  // Nothing has been saved yet, so there is nothing to load.
  EXPECT_FALSE(IsReachable("loadBtn"));
  EXPECT_EQ(SaveToCloud(), Tr(900024));
  EXPECT_EQ(TextOf("serverLevel"), "Level 7");
  PressKey(Key::Back);
  PressKey(Key::Back);

  Tap("sellingBtn");
  // The sale must have raised the money before the load, or finding 5000 afterwards would prove
  // nothing.
  WaitUntil([] { return Record().money > 5000; });
  OpenFromSideMenu(*this, "optionBtn");
  TapWhenReady("dataSaveLoad");
  ConfirmCloud(*this, "loadBtn");
  // Loading sends the game back to its first scene, so the main screen has to be entered again
  // before the record is compared.
  WaitUntil([&] { return engine().sceneName() == "Splash"; });
  EnterMainScreen();
  EXPECT_EQ(Record().money, 5000);
  EXPECT_EQ(Record().level, 7);
}

TEST_F(OptionsTest, ACloudSaveThatIsNotReadBackIsReportedAsFailed) {
  OpenOptions();
  Tap("dataSaveLoad");
  // An assertion that stops the test, since the rest depends on an earlier copy being in the
  // cloud.
  ASSERT_EQ(SaveToCloud(), Tr(900024));

  // The write is refused, and the service recovers in time to hand out the earlier copy.
  Games().health = Health::Failing;
  // SaveToCloud would wait for the end, but the service has to recover while the save is still
  // being checked.
  ConfirmCloud(*this, "saveBtn");
  Wait(0.5);
  Games().health = Health::Working;
  WaitUntilHidden("checkPopup");
  EXPECT_EQ(TextOf("dataCallErrorText"), Tr(900025));

  Games().health = Health::Stalled;
  // A service that never answers must not keep checkPopup open: SaveToCloud returns only once it
  // is hidden.
  EXPECT_EQ(SaveToCloud(), Tr(900025));
}

TEST_F(OptionsTest, TheRankingScreensShowTheProfileAndKeepTheBackKeyToThemselves) {
  BootToMainScreen([](Player& record) {
    record.unlocked_Bin = {0, 1, 2};
    record.unlocked_Theme = {3001, 3002};
  });
  OpenFromSideMenu(*this, "rankingBtn");
  Wait(1);
  Tap("LeaderBoardManager.rank");
  EXPECT_EQ(TextOf("GamesScreens.score"), "3");
  // Back closes the score screen alone; the achievement button tapped next is on the page beneath.
  // Only the last Back, with no service screen open, closes that page.
  PressKey(Key::Back);
  Tap("LeaderBoardManager.achievement");
  EXPECT_EQ(TextOf("GamesScreens.earnedCount"), "1/10");
  TapWhenReady("ServiceScreen.closeBtn");
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("LeaderBoardManager.rank"));
}

}  // namespace
}  // namespace gorvik
