#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/book_tower.h"
#include "events/pausable_event_game.h"

namespace gorvik {

class BookEffect;
class PointerTrigger;

// Its animator has the trigger "land".
class BookItem : public Component {
 public:
  // The segment that it was dropped from.
  int index = 0;
  Image* cover = nullptr;
};

// The book-stacking game: a tap drops a book from wherever the sweeping pointer is.
class BookStackGameManager : public PausableEventGame {
 public:
  static constexpr float kBookHeight = 40;
  static constexpr float dropPositionOneTab = 37.2f;

  BookStackGameManager() : PausableEventGame(EventState::EventBook) {}

  void Start() override;
  void Update() override;

  GaugeSweep sweep;
  BookTower tower;
  // In canvas units per frame.
  float speed = 0;
  // The last book is still landing, or the tower scrolling.
  bool touchPause = false;

  BookEffect* bookEffect = nullptr;
  std::function<BookItem&(Node& parent)> makeBook;
  // The pictures that a book may have.
  std::vector<std::string> covers;
  PointerTrigger* tapArea = nullptr;
  Text* scoreText = nullptr;
  // The next book, which travels with the pointer. A drop starts from here.
  Image* spawnPoint = nullptr;
  Node* stackPoint = nullptr;
  Node* background = nullptr;
  Node* backgroundStackPoint = nullptr;
  Node* gaugePointer = nullptr;
  // Marks the segments within reach of the top book.
  Node* reachMarker = nullptr;
  Image* gaugeLeftSide = nullptr;
  Image* gaugeRightSide = nullptr;
  Node* tiltWarning = nullptr;
  Node* perpectEffect = nullptr;

 private:
  void NewGame() override;
  void ResetGame() override;
  int Score() const override { return score_; }
  void PayOut(int amount) override;

  void SetScore(int score);
  void DrawGauges() const;
  void PickNextCover();
  void StartBookSetting();
  BookItem& AddBook(int segment);
  void OnTap();
  void DropBook(int segment);
  void OnLanded(BookItem& book);
  void ReadyForTap();
  void ScrollBackground();
  void DestroyBooks(int block);
  void LetFall(BookItem& book, int towards);
  Sequence ShakeBooks();

  int score_ = 0;
  // Bottom first. The books that have scrolled out of view leave empty entries.
  std::vector<Ref<BookItem>> bookItems_;
  // Books stacked since the last scroll.
  int stackCount_ = 0;
  int scrollCount_ = 0;
};

}  // namespace gorvik
