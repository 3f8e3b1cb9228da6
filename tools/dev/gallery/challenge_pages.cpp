/*
 * Defines the gallery pages of the challenge, from the ready page through the running game to
 * defeat, victory and reward. The prepare edits decide how strong the player is. PlayFor and Win
 * both begin with StartChallenge; the first then lets time pass, and the second leaves the playing
 * to PlayChallenge.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/challenge_play.h"
#include "dev/gallery/gallery.h"
#include "dev/late_game.h"
#include "events/challenge_mode_manager.h"

namespace gorvik {
namespace {

// Too weak for the third bin, but not by far.
void Outmatched(Player& record) {
  record.unlocked_Bin = {0, 1};
  record.nowUsedBin = 2002;
  record.level = 9;
  record.unlocked_Trash = {0, 1, 2};
}

// The 50 levels are added after LateGame, on top of whatever level it leaves.
void Veteran(Player& record) {
  LateGame(record);
  record.level += 50;
}

void PlayFor(Driver& game, double seconds) {
  StartChallenge(game);
  game.Wait(seconds);
}

void Win(Driver& game) {
  StartChallenge(game);
  PlayChallenge(game);
}

// A player in a hurry taps the same spot again and again.
void TapFast(Driver& game) {
  PlayFor(game, 3);
  for (int tap = 0; tap < 8; ++tap) {
    // The spot is a share of the window, so it fits any size: 540x960 gives (270, 384).
    game.Tap(game.windowSize * Vec2{0.5f, 0.4f});
    game.Wait(0.05);
  }
}

// The waits of 12, 26 and 31 seconds with the same weak record show one losing game under way,
// near its end and over. The taps page settles for no time at all, so that its frames catch what
// the quick taps leave on screen.
const GalleryPages kPages{
    {.name = "challenge-taps",
     .prepare = Outmatched,
     .reach = TapFast,
     .settle = 0,
     .frames = 4,
     .frameEvery = 0.15},
    {.name = "challenge-ready", .reach = [](Driver& game) { game.Tap("challengeBtn.myBtn"); }, .settle = 1},
    {.name = "challenge-go", .prepare = Veteran, .reach = StartChallenge, .settle = 0.4},
    {.name = "challenge-running", .prepare = Outmatched, .reach = [](Driver& game) { PlayFor(game, 12); }},
    {.name = "challenge-last-seconds",
     .prepare = Outmatched,
     .reach = [](Driver& game) { PlayFor(game, 26); }},
    {.name = "challenge-give-up",
     .reach =
         [](Driver& game) {
           PlayFor(game, 2);
           game.PressKey(Key::Back);
         }},
    {.name = "challenge-lost", .prepare = Outmatched, .reach = [](Driver& game) { PlayFor(game, 31); }},
    {.name = "challenge-lost-veteran",
     .prepare = Veteran,
     .reach =
         [](Driver& game) {
           PlayFor(game, 4);
           game.Tap("giveupButton");
         }},
    {.name = "challenge-goal",
     .prepare = [](Player& record) { record.nowUsedGuardian = 5103; },
     .reach = Win},
    {.name = "challenge-reward", .reach = Win, .settle = 3},
    Paying("challenge-reward-paid", Win, "ChallengeModeManager.rewardButton"),
    {.name = "challenge-new-bin",
     .reach =
         [](Driver& game) {
           Win(game);
           game.TapWhenReady("ChallengeModeManager.rewardButton");
           // The equip button comes only after the reward is taken, so its appearance is awaited
           // here.
           game.WaitUntilVisible("ChallengeModeManager.equipBtn");
         }},
};

}  // namespace
}  // namespace gorvik
