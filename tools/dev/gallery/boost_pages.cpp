/*
 * Defines the gallery pages for boosts: the video offers, the autopilot, the free tools, the
 * balloon and the banner. In each entry prepare edits the player's record and reach drives the
 * game to the page, with the longer ways shared as functions.
 */
#include "core/bubble_event.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/player.h"
#include "dev/gallery/gallery.h"
#include "services/ad_manager.h"
#include "services/reward_video_manager.h"

namespace gorvik {
namespace {

void StartPressBoost(Driver& game) {
  game.Tap("BuffManager.onPageBtn");
  game.TapWhenReady("rewardVideoManager.rvBtns[0].myBtn");
}

void OwnSomeBoosts(Player& record) {
  record.otherData.playerAuto_Sell = 1;
  record.otherData.playerBuff_ChargeSpeed = 1;
  record.otherData.playerBuff_Power = 1;
  record.otherData.playerBuff_Bonus = 1;
}

// Calls the balloon at once, then gives it two seconds, so that callers can tap it without waiting
// for it themselves.
void CallBalloon(Driver& game) {
  Hub().bubbleEvent->Cheat();
  game.Wait(2);
}

// The first two entries take the same way and differ only in how long they settle, 2.5 seconds
// while the video runs and 6.5 when it has ended.
const GalleryPages kPages{
    {.name = "boosts-video", .reach = StartPressBoost, .settle = 2.5},
    {.name = "boosts-video-ended", .reach = StartPressBoost, .settle = 6.5},
    {.name = "boosts-power-ups",
     .reach =
         [](Driver& game) {
           StartPressBoost(game);
           game.WatchVideo();
         }},
    {.name = "boosts-autopilot", .reach = [](Driver& game) { game.Tap("autoSellBtn.myBtn"); }},
    {.name = "boosts-autopilot-owned",
     .prepare = OwnSomeBoosts,
     .reach = [](Driver& game) { game.Tap("AutoPowerIcon.myBtn"); }},
    {.name = "boosts-free-tools",
     .prepare = [](Player& record) { record.otherData.RVCount[RewardVideoManager::kMagnetRow] = 3; },
     .reach = [](Driver&) { Hub().metalCollectVideoManager->OpenPage(); }},
    {.name = "boosts-buttons", .prepare = OwnSomeBoosts, .reach = CallBalloon},
    {.name = "boosts-balloon",
     .reach =
         [](Driver& game) {
           CallBalloon(game);
           game.Tap("BubbleEvent.myBtn");
         }},
    Paying(
        "boosts-balloon-paid",
        [](Driver& game) {
          // This is set on the live record before the balloon is called, while playerNoAds comes
          // from the edit passed along below.
          Record().noAdsCheck = true;
          CallBalloon(game);
          game.Tap("BubbleEvent.myBtn");
        },
        "getRewardBtn", [](Player& record) { record.otherData.playerNoAds = 1; }),
    {.name = "boosts-balloon-watched",
     .reach =
         [](Driver& game) {
           CallBalloon(game);
           game.Tap("BubbleEvent.myBtn");
           game.TapWhenReady("getRewardBtn");
           // The tap stands here in place of WatchVideo, which would also wait for the loading
           // object to vanish and so miss what follows the video. Sixteen frames, 0.1 seconds
           // apart, cover the next 1.5 seconds.
           game.TapWhenReady("HouseAdCard.doneBtn");
         },
     .settle = 0.05,
     .frames = 16,
     .frameEvery = 0.1},
    {.name = "boosts-banner", .reach = [](Driver&) { AdManager::inst->CreateBannerView(); }},
};

}  // namespace
}  // namespace gorvik
