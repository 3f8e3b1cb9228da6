/*
 * Runs the stacking game as a loop of tap, drop, landing and, at times, a scroll. OnTap locks
 * input through touchPause, DropBook has the tower judge the segment, and OnLanded or the end of
 * the scroll unlocks input through ReadyForTap. The tower's state, the score and the list of books
 * change at once on a drop, and the tweens then catch up with them. A verdict other than Placed
 * calls GameOver with the time that the fall or the collapse takes.
 */
#include "events/book_stack_game_manager.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/game_manager.h"
#include "core/reward_effects.h"
#include "data/data_manager.h"
#include "data/tables/row_search.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/ui.h"
#include "ui/clips.h"

namespace gorvik {
namespace {

constexpr float kSpeedUnit = 0.1f;
constexpr float kDropSeconds = 0.25f;
constexpr float kScrollSeconds = 0.25f;
constexpr float kBackgroundScroll = 250;
constexpr int kWarningTilt = 7;

constexpr float kFallSeconds = 0.5f;
// Below the screen, so that books fall as fast from a high tower as from a low one.
constexpr float kFallenY = -100;
constexpr int kCollapsingBooks = 15;
constexpr double kCollapseSeconds = 2.5;

// `violence` is highest for the top book.
void Topple(BookItem& book, float violence) {
  Node& node = book.node();
  tween::Shake(node, {2 * violence, 0}, CosmeticRng().Range(0.25f, 0.45f))
      .OnComplete([&book, &node, violence] {
        // Both tweens share one delay, so that the book turns while it falls. A book from segment
        // 3 turns by -60, one from segment 0 not at all.
        const float delay = CosmeticRng().Range(0.1f, 0.25f);
        tween::Rotate(node, static_cast<float>(book.index) * -20, violence * 0.025f).SetDelay(delay);
        tween::Move(node, {node.position().x, kFallenY}, violence * 0.05f)
            .SetDelay(delay)
            .SetEase(Ease::InQuad)
            .OnComplete([&node] { node.Destroy(); });
      });
}

}  // namespace

void BookStackGameManager::Start() {
  PausableEventGame::Start();
  tapArea->onPress.SetListener([this] { OnTap(); });
}

void BookStackGameManager::Update() {
  // touchPause is not tested, so the pointer sweeps on while a book lands or the tower scrolls.
  if (!onPlay || Paused) return;
  sweep.Advance(speed);
  gaugePointer->SetAnchoredPosition({sweep.x, 0});
}

void BookStackGameManager::ResetGame() {
  for (const Ref<BookItem>& book : std::exchange(bookItems_, {})) {
    if (book) book->node().Destroy();
  }
  stackCount_ = 0;
  scrollCount_ = 0;
  sweep.x = 0;
  tower = {};
  Paused = false;
  SetScore(0);
  for (Node* node : {background, backgroundStackPoint, gaugePointer}) node->SetAnchoredPosition({});
  perpectEffect->SetActive(false);
  DrawGauges();
  PickNextCover();
  ReadyForTap();
}

void BookStackGameManager::NewGame() {
  ResetGame();
  pauseBtn->SetActive(true);
  speed = static_cast<float>(Data().common.EVENT5_initial_speed) * kSpeedUnit;
  StartBookSetting();
  onPlay = true;
}

void BookStackGameManager::StartBookSetting() {
  for (int book = 0; book < Data().common.EVENT5_initial_stack; ++book) {
    // These books bypass BookTower::Drop, so the balance stays 0, and topSegment is set by hand
    // for the first tap to be judged against the centre. They do count towards the first scroll,
    // through stackCount_.
    AddBook(0);
    tower.topSegment = 0;
  }
  DrawGauges();
}

void BookStackGameManager::PayOut(int amount) {
  bookEffect->OnEffect(amount);
}

void BookStackGameManager::SetScore(int score) {
  score_ = score;
  scoreText->SetText(Format("{0}m", score));
}

void BookStackGameManager::DrawGauges() const {
  const float tilt = static_cast<float>(tower.balanceGauge) / BookTower::kFullTilt;
  gaugeRightSide->fillAmount = std::max(0.0f, tilt);
  gaugeLeftSide->fillAmount = std::max(0.0f, -tilt);
  tiltWarning->SetActive(std::abs(tower.balanceGauge) >= kWarningTilt);
  reachMarker->SetActive(tower.topSegment.has_value());
  reachMarker->SetAnchoredPosition(
      {static_cast<float>(tower.topSegment.value_or(0)) * GaugeSweep::kSegmentWidth, 0});
}

void BookStackGameManager::PickNextCover() {
  spawnPoint->SetPicture(covers[CosmeticRng().Range(0, Count(covers))]);
}

// Puts the next book straight in its place on the tower.
BookItem& BookStackGameManager::AddBook(int segment) {
  BookItem& book = makeBook(*stackPoint);
  book.index = segment;
  book.cover->SetPicture(spawnPoint->picture());
  // Empty entries count towards the height too, which keeps it right after DestroyBooks: the
  // fourth book rests at 3 * 40 = 120 even if those below are gone.
  book.node().SetLocalPosition({dropPositionOneTab * static_cast<float>(segment),
                                kBookHeight * static_cast<float>(bookItems_.size())});
  bookItems_.emplace_back(&book);
  ++stackCount_;
  PickNextCover();
  return book;
}

void BookStackGameManager::OnTap() {
  if (!onPlay || Paused || touchPause) return;
  touchPause = true;
  spawnPoint->SetActive(false);
  if (sweep.segment == 0) {
    sweep.x = 0;
    // Switching it off first restarts the effect when it is still on from the last perfect drop.
    perpectEffect->SetActive(false);
    perpectEffect->SetActive(true);
    Hub().PopSound(clip::kBookPerfect);
  }
  DropBook(sweep.segment);
}

void BookStackGameManager::DropBook(int segment) {
  // Read before Drop, which replaces topSegment. Unlike the tower's own overhang it keeps its
  // sign: from segment -3 onto a top book at 2 it is -5, a fall to the left.
  const int overhang = segment - tower.topSegment.value_or(segment);
  const BookTower::Verdict verdict = tower.Drop(segment);
  DrawGauges();
  Hub().PopSound(verdict == BookTower::Verdict::Placed ? clip::kBookPlace : clip::kBookCollapse);

  BookItem& book = AddBook(segment);
  Node& node = book.node();
  // Must be read before the book is lifted to the spawn point's height.
  const float restingY = node.localPosition().y;
  node.SetPosition({node.position().x, spawnPoint->node().position().y});
  if (verdict == BookTower::Verdict::Falls) return LetFall(book, overhang);
  tween::MoveLocalY(node, restingY, kDropSeconds).SetEase(Ease::InQuad).OnComplete([this, &book] {
    OnLanded(book);
  });
  if (verdict == BookTower::Verdict::Placed) {
    return SetScore(AddStaked(score_, Data().common.EVENT5_stack_point, useCost));
  }
  StartSequence(ShakeBooks());
  GameOver(kDropSeconds + kCollapseSeconds);
}

void BookStackGameManager::OnLanded(BookItem& book) {
  book.node().Get<Animator>().SetTrigger("land");
  if (!onPlay) return;
  const Commons& common = Data().common;
  if (stackCount_ >=
      (scrollCount_ == 0 ? common.EVENT5_first_scroll_stack : common.EVENT5_after_scroll_stack)) {
    ScrollBackground();
  } else {
    ReadyForTap();
  }
}

void BookStackGameManager::ReadyForTap() {
  touchPause = false;
  spawnPoint->SetActive(true);
}

void BookStackGameManager::ScrollBackground() {
  const Commons& common = Data().common;
  stackCount_ = 0;
  speed += static_cast<float>(common.EVENT5_plus_scroll_speed) * kSpeedUnit;
  const auto lower = [](Node& node, float distance) {
    return tween::MoveLocalY(node, node.localPosition().y - distance, kScrollSeconds);
  };
  lower(*background, kBackgroundScroll);
  lower(*backgroundStackPoint, static_cast<float>(common.EVENT5_after_scroll_stack) * kBookHeight)
      .OnComplete([this] {
        ReadyForTap();
        // Destruction lags one scroll behind: the first scroll destroys nothing, the second block
        // 0, the third block 1. With blocks of 5, that third one empties entries 5 to 9, which
        // stay in the list.
        if (scrollCount_ > 0) DestroyBooks(scrollCount_ - 1);
        ++scrollCount_;
      });
}

void BookStackGameManager::DestroyBooks(int block) {
  const int size = Data().common.EVENT5_after_scroll_stack;
  for (int i = block * size; i < std::min((block + 1) * size, Count(bookItems_)); ++i) {
    if (bookItems_[i]) bookItems_[i]->node().Destroy();
  }
}

void BookStackGameManager::LetFall(BookItem& book, int towards) {
  Node& node = book.node();
  // A fall means an overhang of at least 5 segments, so `towards` is not 0 here.
  const float side = towards > 0 ? 1 : -1;
  tween::Move(node, {node.position().x + side * 2 * kBookHeight, kFallenY}, kFallSeconds)
      .SetEase(Ease::InQuad);
  tween::Rotate(node, side * -130, kFallSeconds).SetEase(Ease::InQuad);
  GameOver(kFallSeconds);
}

Sequence BookStackGameManager::ShakeBooks() {
  co_await Wait(kDropSeconds);
  const int lowest = std::max(0, Count(bookItems_) - kCollapsingBooks);
  float violence = kCollapsingBooks;
  // With 20 entries, i runs from 19 down to 5 and the violence from 15 to 1.
  for (int i = Count(bookItems_) - 1; i >= lowest; --i) {
    if (bookItems_[i]) Topple(*bookItems_[i], violence--);
  }
}

}  // namespace gorvik
