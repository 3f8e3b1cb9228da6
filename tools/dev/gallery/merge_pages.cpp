/*
 * Registers the pictures of two merge games, one with tiles on a grid and one with balls in a jar.
 * Page does what they share: it unlocks the events, selects one through the settings, opens its
 * game and runs the given steps. SwipePlay and BallPlay start a staked play before the steps, so
 * steps given to them can count on a running game. Burst turns a finished page into a series of
 * frames.
 */
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "dev/event_setup.h"
#include "dev/gallery/gallery.h"
#include "dev/merge_play.h"
#include "events/suika_game_manager.h"
#include "events/swipe_merge_game_manager.h"
#include "events/tile_board.h"

namespace gorvik {
namespace {

using Steps = std::function<void(Driver&)>;

void WithGuardian(Player& record) {
  UnlockEvents(record);
  record.nowUsedGuardian = 5103;
}

// The steps begin at the game's start area.
GalleryPage Page(EventState event, const std::string& name, const Steps& steps, double settle = 0.6) {
  return {.name = name,
          .prepare = WithGuardian,
          .reach =
              [steps](Driver& game) {
                OpenEventGame(game);
                steps(game);
              },
          .settle = settle,
          .settings = EventSettings(event)};
}

GalleryPage SwipePlay(const std::string& name, const Steps& steps, double settle = 0.6) {
  const auto play = [steps](Driver& game) {
    StartStakedPlay(game, 2);
    game.Wait(0.6);
    // Replaces the tiles once the play has begun; 0 is an empty cell. Read as rows of four, a move
    // to the left merges the two 8s of the third row and slides the fourth.
    Hub().swipeMergeGameManager->board->SetGrid(
        {{8192, 4096, 2048, 1024, 64, 128, 256, 512, 32, 16, 8, 8, 0, 4, 2, 64}});
    game.Wait(0.3);
    steps(game);
  };
  return Page(EventState::Event2048, "swipe-merge-" + name, play, settle);
}

GalleryPage BallPlay(const std::string& name, const Steps& steps, double settle = 0.6) {
  const auto play = [steps](Driver& game) {
    StartStakedPlay(game, 2);
    steps(game);
  };
  return Page(EventState::EventSuika, "ball-merge-" + name, play, settle);
}

// The moments of a result in which its tokens fly.
GalleryPage Burst(GalleryPage page, const std::string& name) {
  // Replaces the whole name, prefix included, so the files are "result-burst-tiles-1" to "-6".
  // With a settle of 2.9 they cover 2.9 to 3.5 seconds after the steps.
  page.name = name;
  page.frames = 6;
  page.frameEvery = 0.12;
  return page;
}

Steps Tapping(const std::string& name) {
  return [name](Driver& game) { game.TapWhenReady(name); };
}

void ArmUpgrade(Driver& game) {
  game.Tap("rewardButtons[1].myBtn");
  game.TapWhenReady("rewardPopup.rewardBtn");
  game.WatchVideo();
}

void GetStuck(Driver& game) {
  // In rows of four, no two neighbours are equal. The key slides the last row to 64, 128, 256,
  // which leaves the gap under 32 and beside 256; a low new tile there fills the board without a
  // pair to merge.
  Hub().swipeMergeGameManager->board->SetGrid(
      {{2, 4, 8, 16, 32, 64, 128, 256, 4, 8, 16, 32, 0, 64, 128, 256}});
  game.PressKey(Key::Left);
}

void DropAndAim(Driver& game) {
  // Spreads the balls without chance: -240, -70, 100, -210 and so on. The places repeat after 48
  // drops, so these 45 all differ.
  for (int drop = 0; drop < 45; ++drop) DropBallAt(game, static_cast<float>(drop * 170 % 480 - 240));
  // The finger stays down, so the picture shows the next ball being aimed.
  game.Down(0, game.windowSize / 2);
}

void Overflow(Driver& game) {
  // No level equals the one before it or the one two before it, which is the next below on the
  // same side, so few balls find a partner and the heap stays high.
  const int levels[] = {9, 8, 7, 6, 8, 7, 9, 5, 6, 4, 7, 8, 6, 9, 5, 7};
  Vec2 place{130, 130};
  for (const int level : levels) {
    Hub().suikaGameManager->AddBall(level, place);
    // Changes sides and climbs: (130, 130), (-130, 240), (130, 350).
    place = {-place.x, place.y + 110};
  }
  // The page's settle thus counts from the start of the countdown, not from the last ball.
  game.WaitUntilVisible("SuikaOutLine.countDown");
}

void Shake(Driver& game) {
  // Has to come first: without shakes to spend, the same button brings up the offer.
  EarnShakes(game);
  FillJar();
  game.Wait(1);
  game.Tap("rewardSkillButton.myBtn");
}

const GalleryPages kPages{
    Page(EventState::Event2048, "swipe-merge-start", [](Driver&) {}),
    Page(EventState::Event2048, "swipe-merge-guide", Tapping("guideBtn")),
    SwipePlay(
        "merging", [](Driver& game) { game.PressKey(Key::Left); }, 0.2),
    SwipePlay("tips", Tapping("rewardButtons[0].myBtn")),
    SwipePlay("offer", Tapping("rewardButtons[2].myBtn")),
    SwipePlay("armed", ArmUpgrade),
    SwipePlay("full", GetStuck),
    SwipePlay("result", GetStuck, 3.4),
    Burst(SwipePlay("result", GetStuck, 2.9), "result-burst-tiles"),
    Page(EventState::EventSuika, "ball-merge-start", [](Driver&) {}),
    Page(EventState::EventSuika, "ball-merge-guide", Tapping("guideBtn")),
    BallPlay("aiming", DropAndAim),
    BallPlay("danger", Overflow),
    BallPlay("offer", Tapping("rewardSkillButton.myBtn")),
    BallPlay("shake", Shake, 0.3),
    BallPlay("collect", Tapping("collectBtn")),
    BallPlay("result", Overflow, 4.4),
    Burst(BallPlay("result", Overflow, 3.9), "result-burst-balls"),
};

}  // namespace
}  // namespace gorvik
