/*
 * Plays the book and snake event games from their start area to the payout, by taps, swipes and
 * keys. Both fixtures boot with their event running and open its game; the snake fixture also
 * stakes two tokens and starts a play. A play ends by a miss, a crash or quitting from the pause
 * popup, and TakePayout must then dismiss the result before the currency is compared. Scores grow
 * with the stake, so the expected sums depend on the number given to StartStakedPlay.
 */
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/format.h"
#include "events/book_stack_game_manager.h"
#include "events/snake_game.h"
#include "platform/platform.h"
#include "platform/stand_ins/stand_ins.h"
#include "play/event_test.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

class BookGameTest : public EventTest {
 protected:
  void SetUp() override {
    BootWith(EventState::EventBook);
    OpenEventGame(*this);
  }

  static BookStackGameManager& Books() { return *Hub().bookGameManager; }

  // Quitting also ends in a result that has to be collected, and the next play cannot be opened
  // before that.
  void QuitPlay() {
    TapWhenReady("pauseBtn");
    TapWhenReady("clearBtn");
    TakePayout();
  }
};

TEST_F(BookGameTest, AStakedPlayPaysOnceWhateverIsTappedAsItEnds) {
  StartStakedPlay(*this, 3);
  EXPECT_EQ(Tokens(), 0);
  // Each book brings 10 points times the stake of 3, so three books make 90. The fourth drop
  // misses and ends the play.
  for (int segment : {3, 3, 3}) DropBookAt(*this, segment);
  EXPECT_EQ(TextOf("scoreText"), "90m");
  DropBookAt(*this, 1);

  // With a token in hand again, a stray tap during the result could start another play, which the
  // loop below would notice.
  Hub().AddPlayerBookToken(1);
  while (!Books().okBtn->interactable()) {
    PressKey(Key::Back);
    for (const char* name : {"BookStackGameManager.exitBtn", "okBtn"}) {
      // Asked again before each tap, because the button can become ready within this pass, and a
      // tap would then dismiss the result before TakePayout does.
      if (!Books().okBtn->interactable() && IsReachable(name)) Tap(name);
    }
    Wait(0.1);
    ASSERT_TRUE(Books().page->activeSelf());
    ASSERT_FALSE(IsVisible("startButton"));
  }
  TakePayout();
  EXPECT_EQ(Currency(), 90);
  EXPECT_FALSE(Books().page->activeSelf());
  EXPECT_EQ(BackStackDepth(), 0);

  OpenEventGame(*this);
  BuyMagnetInShop();
}

// The result's title and score stay readable while its books fly to the counter.
TEST_F(BookGameTest, TheBooksOfAResultFlyBehindItsTexts) {
  StartStakedPlay(*this, 1);
  for (int segment : {3, 3, 3, 1}) DropBookAt(*this, segment);
  WaitUntil([] { return std::ranges::any_of(Books().bookEffect->anchor->Children(), &Node::activeSelf); });
  Wait(0.2);
  const int books = DrawnAt(*Books().bookEffect->anchor).second;
  ASSERT_GE(books, 0);
  int texts = 0;
  for (const Widget& widget : Screen()) {
    if (!widget.Label() || !IsWithin(*widget.node, *Books().gameOverPage)) continue;
    EXPECT_LT(books, DrawnAt(*widget.node).first) << widget.ShownText();
    ++texts;
  }
  // Makes sure the loop really compared some labels, since it would pass on none.
  EXPECT_GE(texts, 3);
}

TEST_F(BookGameTest, TheTowerScrollsSpeedsUpAndDropsItsLowestBooks) {
  StartStakedPlay(*this, 1);
  const float firstSpeed = Books().speed;
  for (int book = 0; book < 10; ++book) DropBookAt(*this, book % 2 == 0 ? 1 : -1);
  Wait(0.7);
  EXPECT_FLOAT_EQ(Books().speed, firstSpeed + 1.6f);
  // Three books of the start stack and ten dropped ones, less the five lowest that were removed.
  EXPECT_EQ(Books().stackPoint->childCount(), 3 + 10 - 5);

  DropBookAt(*this, 5);
  TakePayout();
  // Ten books at 10 points each: the removed books still count, while the start stack earns
  // nothing.
  EXPECT_EQ(Currency(), 100);
}

TEST_F(BookGameTest, PauseHoldsThePointerThroughTheCountdownOrUntilTheBackKey) {
  StartStakedPlay(*this, 1);
  Tap("pauseBtn");
  const float held = Books().sweep.x;
  TapWhenReady("restartBtn");
  // The countdown lasts three seconds: at 2.5 it shows 1 and the pointer stands still, and at 3.2
  // the pointer has moved.
  Wait(2.5);
  EXPECT_EQ(TextOf("unpaugeText"), "1");
  EXPECT_EQ(Books().sweep.x, held);
  Wait(0.7);
  EXPECT_NE(Books().sweep.x, held);

  Tap("pauseBtn");
  TapWhenReady("restartBtn");
  PressKey(Key::Back);
  EXPECT_FALSE(Books().Paused);
  // Longer than a whole countdown, so one left running after the back key would have ended by now.
  Wait(3.2);
  PressKey(Key::Back);
  EXPECT_TRUE(Books().page->activeSelf());
  EXPECT_EQ(BackStackDepth(), 1);
}

TEST_F(BookGameTest, ADayOffersTokensThenVideosAndDiamonds) {
  // The record allows one play by token, one by video and one by diamonds, so each way in is used
  // up before the next is offered.
  OtherData& today = Record().otherData;
  today.rvPlayCntBook = 1;
  today.playCntBook = 4;
  Record().gem = 150;
  Tokens() = 1;
  // Takes out the events of the start, so that the check at the end sees just those of this day's
  // plays.
  Platform::current().standIns->journal.TakeEvents();
  TapWhenReady("startButton");
  QuitPlay();

  OpenEventGame(*this);
  Wait(0.3);
  EXPECT_EQ(TextOf("rvSignText"), "(1/2)");
  TapWhenReady("rvSign");
  WatchVideo();
  QuitPlay();

  OpenEventGame(*this);
  Wait(0.3);
  EXPECT_FALSE(IsReachable("rvSign"));
  EXPECT_EQ(TextOf("gemSignText"), "150");
  Tap("gemSign");
  EXPECT_EQ(Record().gem, 0);
  QuitPlay();

  OpenEventGame(*this);
  Wait(0.3);
  EXPECT_EQ(TextOf("startButtonText"), "(0/3)");
  EXPECT_TRUE(IsVisible("startButtonLock"));
  PressKey(Key::Back);
  EXPECT_FALSE(IsVisible("notice_Main"));
  EXPECT_THAT(Platform::current().standIns->journal.TakeEvents(),
              testing::IsSupersetOf({AnalyticsEvent{"dia_use", "id", "이벤트 게임 플레이_무료"},
                                     AnalyticsEvent{"dia_use", "id", "이벤트 게임 플레이_광고"},
                                     AnalyticsEvent{"dia_use", "id", "이벤트 게임 플레이_다이아"}}));
}

// A tower without a start stack judges its first book against nothing.
TEST_F(BookGameTest, TheFirstBookOfATowerWithoutAStartStackLiesWhereItFalls) {
  Data().common.EVENT5_initial_stack = 0;
  StartStakedPlay(*this, 1);
  DropBookAt(*this, 6);
  const int point = Data().common.EVENT5_stack_point;
  EXPECT_EQ(TextOf("scoreText"), Format("{0}m", point));
  // This book does have one beneath it: 1 is too far from 6, so the play ends with a single book
  // to pay for.
  DropBookAt(*this, 1);
  TakePayout();
  EXPECT_EQ(Currency(), point);
}

class SnakeGameTest : public EventTest {
 protected:
  void SetUp() override {
    BootWith(EventState::EventSnake);
    OpenEventGame(*this);
    StartStakedPlay(*this, 2);
  }

  static IntVector2 Head() { return Hub().snakeGameManager->snake.Head(); }
};

TEST_F(SnakeGameTest, AStakedPlayWaitsForATapIsSteeredAndPaysAfterTheCrash) {
  Wait(1);
  EXPECT_EQ(Head(), (IntVector2{5, 12}));
  EXPECT_EQ(TextOf("textScore"), "20cm");
  EXPECT_TRUE(ShowsText("House ad"));
  Tap(windowSize / 2);
  // Going up lowers y, so the snake climbs from row 12 to row 4 before the swipe sends it left
  // into the wall at column 0.
  WaitUntil([] { return Head() == IntVector2{5, 4}; });
  Drag({300, 500}, {180, 500}, 0.1);
  WaitUntilHidden("pauseBtn");
  EXPECT_EQ(Head(), (IntVector2{0, 4}));
  EXPECT_FALSE(ShowsText("House ad"));

  const int length = static_cast<int>(Hub().snakeGameManager->snake.body.size());
  ASSERT_GE(length, 4);
  TakePayout();
  // At a stake of 2 the play starts with 20 and a body of three, and each further segment adds 20;
  // a length of 5 pays 60.
  EXPECT_EQ(Currency(), 20 + 20 * (length - 3));
  Wait(0.3);
  EXPECT_EQ(TextOf("startButtonText"), "(1/3)");
  EXPECT_EQ(BackStackDepth(), 1);
  BuyMagnetInShop();
}

TEST_F(SnakeGameTest, LosingFocusPausesOnlyOnceItMovesAndQuittingCollects) {
  Away(0);
  EXPECT_FALSE(IsVisible("PausePopup"));
  Tap(windowSize / 2);
  FeedSnake(*this, 2);
  Away(0);
  // Losing focus a second time must leave the game paused, not set it going again.
  Away(0);
  const IntVector2 held = Head();
  Wait(1);
  EXPECT_EQ(Head(), held);
  Tap("clearBtn");
  TakePayout();
  // The starting 20 and two meals of 20 each.
  EXPECT_EQ(Currency(), 60);
  EXPECT_FALSE(IsVisible("Game.page"));
  EXPECT_EQ(BackStackDepth(), 0);
}

// A quick click brings its press and its release in one frame. Whichever button starts the play, that click
// must not be taken for the first tap that sets the snake going.
TEST_F(SnakeGameTest, TheClickThatStartsAPlayIsNotItsFirstTap) {
  // Ends the play begun in SetUp, so that each case below can start its own.
  Tap(windowSize / 2);
  Tap("pauseBtn");
  TapWhenReady("clearBtn");
  TakePayout();
  const Audio& audio = engine().audio();
  const AudioClip turn(clip::kFiles[clip::kSnakeTurn]);
  const struct {
    int tokens;
    std::vector<const char*> buttons;
  } kStarts[] = {{2, {"startButton"}}, {3, {"startButton", "startBtn"}}};
  // Two tokens start the play from the first button, while three lead to a second button that
  // starts it.
  for (const auto& [tokens, buttons] : kStarts) {
    SCOPED_TRACE(buttons.back());
    Tokens() = tokens;
    OpenEventGame(*this);
    Wait(0.3);
    for (const char* button : buttons) {
      WaitUntil([&] { return IsReachable(button); });
      Click(button);
    }
    Wait(1);
    EXPECT_EQ(Head(), (IntVector2{5, 12}));
    EXPECT_TRUE(IsVisible("swiper"));

    // The present course may be queued again, and delays the turn behind it by a step.
    Click(windowSize / 2);
    WaitUntil([] { return Head() == IntVector2{5, 11}; });
    for (const Key key : {Key::Up, Key::Up, Key::Left}) PressKey(key);
    WaitUntil([] { return Head().x != 5; });
    // Each key press is served in its own step: from row 11 the two Ups reach row 9, and only then
    // does Left lead to column 4.
    EXPECT_EQ(Head(), (IntVector2{4, 9}));
    const int turns = audio.TimesAsked(turn);
    Drag({270, 300}, {270, 100}, 0.1);
    EXPECT_EQ(audio.TimesAsked(turn), turns + 1) << "a long swipe turns once";
    Tap("pauseBtn");
    TapWhenReady("clearBtn");
    TakePayout();
  }
}

}  // namespace
}  // namespace gorvik
