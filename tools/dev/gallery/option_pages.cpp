/*
 * Registers the pictures of the options, mail and ranking pages, which are reached through the
 * side menu. Through builds the common script: open an entry, then tap buttons in turn. The longer
 * scripts run it at once on their own game and go on from there. Several change the running
 * platform's server or link opener midway, so the place of that change among the taps decides
 * which request fails.
 */
#include <chrono>
#include <thread>

#include "data/player.h"
#include "dev/gallery/gallery.h"
#include "dev/side_menu.h"
#include "platform/platform.h"

namespace gorvik {
namespace {

using Reach = std::function<void(Driver&)>;

// Must stay above kPages: constants of one file are initialised from top to bottom, and the pages
// copy this map.
const std::map<std::string, std::string> kInEurope = {{"ads.testMode", "true"}, {"ads.eeaTest", "true"}};

// Opens an entry of the side menu, then taps these in turn.
Reach Through(std::string entry, std::vector<std::string> buttons = {}) {
  // Owns its strings, since the page keeps the function. Each button is waited for, as the tap
  // before may still be opening its popup.
  return [entry = std::move(entry), buttons = std::move(buttons)](Driver& game) {
    OpenFromSideMenu(game, entry);
    for (const std::string& button : buttons) game.TapWhenReady(button);
  };
}

void MakeProgress(Player& record) {
  record.level = 24;
  record.money = 5e6;
  record.unlocked_Theme = {3001, 3002, 3003};
}

void RedeemCoupon(Driver& game) {
  Through("optionBtn", {"OptionManager.coupon"})(game);
  EnterCoupon(game, "SQUASH");
}

// To a loopback port where nothing listens.
void RedeemWithoutAnAnswer(Driver& game) {
  Through("optionBtn", {"OptionManager.coupon"})(game);
  // Changed just before the code is entered, so that the coupon's request is the one left without
  // an answer.
  Platform::current().settings.SetServerHost("http://127.0.0.1:9");
  EnterCoupon(game, "SQUASH");
}

void SaveToCloud(Driver& game) {
  Through("optionBtn", {"dataSaveLoad"})(game);
  ConfirmCloud(game, "saveBtn");
  // Lets the settle time start once the question is gone, so that it does not cover the result.
  game.WaitUntilHidden("checkPopup");
}

void OpenMailAfterCoupon(Driver& game) {
  RedeemCoupon(game);
  // The verdict, the coupon popup and the options.
  for (int closed = 0; closed < 3; ++closed) game.PressKey(Key::Back);
  OpenFromSideMenu(game, "postBtn");
}

// On a desktop that has no program for mail: the opener runs in real time, while the game's clock waits.
void SendMailWithoutAMailProgram(Driver& game) {
  Through("optionBtn")(game);
  // The standard command `false` does nothing and reports failure, as an opener without a program
  // to call would.
  Platform::current().device.linkOpener = "false";
  game.Tap("sendMail");
  // Looks up to 100 times, 20 ms apart, so for about two seconds of real time. Each Step lets the
  // game notice that the opener has ended. If no message comes, the loop just ends and the picture
  // shows the page without it.
  for (int tries = 0; tries < 100 && !game.IsVisible("normalPopupText"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    game.Step();
  }
}

void OpenMailWithoutAnAnswer(Driver& game) {
  OpenMailAfterCoupon(game);
  // Gives the first list time to arrive while the server can still answer; the second opening then
  // meets the dead port.
  game.Wait(1.6);
  game.PressKey(Key::Back);
  Platform::current().settings.SetServerHost("http://127.0.0.1:9");
  OpenFromSideMenu(game, "postBtn");
}

void OpenOptionsInEurope(Driver& game) {
  // The form stands before the main screen, so it is answered first. That is why this page sets
  // `fromLaunch` and enters the main screen itself.
  game.TapWhenReady("ConsentForm.agreeBtn");
  game.EnterMainScreen();
  OpenFromSideMenu(game, "optionBtn");
}

const GalleryPages kPages{
    {.name = "options-page", .reach = Through("optionBtn", {"bgm.myBtn"})},
    {.name = "options-more-games", .reach = Through("optionBtn", {"moreGames"})},
    {.name = "options-consent",
     .reach = [](Driver& game) { game.WaitUntilVisible("ConsentForm.agreeBtn"); },
     .fromLaunch = true,
     .settings = kInEurope},
    {.name = "options-page-europe",
     .prepare =
         [](Player& record) { record.otherData.tutorialCompleate = record.otherData.cutSceneCompleate = 1; },
     .reach = OpenOptionsInEurope,
     .fromLaunch = true,
     .settings = kInEurope},
    {.name = "options-cloud-empty", .reach = Through("optionBtn", {"dataSaveLoad"}), .settle = 11},
    {.name = "options-cloud-question", .reach = Through("optionBtn", {"dataSaveLoad", "saveBtn"})},
    {.name = "options-cloud-saved", .prepare = MakeProgress, .reach = SaveToCloud, .settle = 1.5},
    {.name = "options-coupon", .reach = Through("optionBtn", {"OptionManager.coupon"})},
    {.name = "options-coupon-verdict", .reach = RedeemCoupon},
    {.name = "options-coupon-unanswered", .reach = RedeemWithoutAnAnswer},
    {.name = "options-link-not-opened", .reach = SendMailWithoutAMailProgram},
    {.name = "mail-list", .reach = OpenMailAfterCoupon, .settle = 1.6},
    {.name = "mail-unanswered", .reach = OpenMailWithoutAnAnswer, .settle = 1.2},
    Paying("mail-taking", OpenMailAfterCoupon, "getButton"),
    {.name = "mail-empty", .reach = Through("postBtn", {"allGetButton"}), .settle = 1.5},
    {.name = "ranking-page", .reach = Through("rankingBtn")},
    {.name = "ranking-leaderboard", .reach = Through("rankingBtn", {"LeaderBoardManager.rank"})},
    {.name = "ranking-achievements",
     .prepare = MakeProgress,
     .reach = Through("rankingBtn", {"LeaderBoardManager.achievement"})},
};

}  // namespace
}  // namespace gorvik
