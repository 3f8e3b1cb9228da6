/*
 * Sets up the gallery entries for starting the game: splash, loading, title page, and the popups
 * that can interrupt them. Most functions wait for the title page, then change the device, the
 * server's answer or the record and wait for what follows.
 */
#include "data/data_manager.h"
#include "dev/gallery/gallery.h"
#include "platform/platform.h"
#include "services/database_manager.h"

namespace gorvik {
namespace {

constexpr const char* kTitlePage = "DatabaseManager.mainPage";

void ReachTitle(Driver& game) {
  game.WaitUntilVisible(kTitlePage);
}

void LoseTheConnection(Driver& game) {
  // The popup is awaited here without waiting for the title page first.
  Platform::current().device.internetReachable = false;
  game.WaitUntilVisible("DatabaseManager.closePopup");
}

void MeetAnUpdateDemand(Driver& game) {
  ReachTitle(game);
  // The demand is put into the handshake result before the tap on the title page, after which the
  // store popup is awaited.
  DatabaseManager::inst->handshakeResult.is_update = 1;
  game.Tap(kTitlePage);
  game.WaitUntilVisible("DatabaseManager.storePopup");
}

void ComeBackMidTutorial(Driver& game) {
  ReachTitle(game);
  game.Restart();
  ReachTitle(game);
}

void ComeBackWithLessProgress(Driver& game) {
  // The entry prepares a record at level 12, and this second start has level 1, so the two differ
  // in progress.
  game.Start([](Player& record) { record.level = 1; });
  ReachTitle(game);
}

void ReceiveAPushMessage(Driver& game) {
  // The file is written while the game runs; the wait ends once the popup shows.
  Platform::current().files.Write("Inbox/gift.json", R"({"201": "500"})");
  game.WaitUntilVisible("PushRewardPopup.popup");
}

// Splash and loading have no reach: their settle times, 1.5 and 4.4, set them apart.
const GalleryPages kPages{
    {.name = "start-splash", .settle = 1.5, .fromLaunch = true},
    {.name = "start-loading", .settle = 4.4, .fromLaunch = true},
    {.name = "start-title", .reach = ReachTitle, .settle = 5, .fromLaunch = true},
    {.name = "start-title-wide",
     .reach = ReachTitle,
     .settle = 5,
     .fromLaunch = true,
     .windowSize = Vec2{1920, 1080}},
    {.name = "start-title-tall",
     .reach = ReachTitle,
     .settle = 5,
     .fromLaunch = true,
     .windowSize = Vec2{600, 1800}},
    {.name = "start-no-connection", .reach = LoseTheConnection, .fromLaunch = true},
    {.name = "start-update", .reach = MeetAnUpdateDemand, .fromLaunch = true},
    {.name = "start-skip-tutorial", .reach = ComeBackMidTutorial, .fromLaunch = true},
    {.name = "start-restore",
     .prepare = [](Player& record) { record.level = 12; },
     .reach = ComeBackWithLessProgress},
    {.name = "start-push-reward", .reach = ReceiveAPushMessage},
    {.name = "start-main-screen", .settle = 5},
};

}  // namespace
}  // namespace gorvik
