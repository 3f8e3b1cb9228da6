#pragma once

#include <vector>

#include "events/metal_collect/slot_collect.h"

namespace gorvik {

class ChainLine;

// The grid of scrap. A chain of neighbours of one colour is broken for a pair of tongs; a magnet takes a
// whole colour. A break that has begun is finished even if the page is closed.
class CollectGameBoard : public Component {
 public:
  static constexpr float kTalkPause = 3;
  static constexpr int kTutorialLineHeight = 3;

  void OnEnable() override;
  void Update() override;

  // `row` columns of `col` tiles each.
  void SetNewField(int row, int col);
  // Lays a red line across the board, from TileAt(0, 3) to TileAt(5, 3).
  void SetTutorialBoardSet();
  // While the tutorial waits for a move, only the tutorial can switch the magnet on.
  void MagnetModeOn(bool isTutorial);
  void MagnetModeOff();
  // Lets go of the chain being drawn, which costs nothing.
  void DropChain();

  SlotCollect* TileAt(int x, int y) const { return boardSlots_.at(x).at(y); }

  // A break or a magnet collect is running, and touches are ignored.
  bool onEvent = false;
  bool onMagnet = false;
  // The tutorial waits for a chain to break, or for a magnet collect.
  bool tutorial_01 = false;
  bool tutorial_02 = false;
  // Seconds until the guardian speaks unasked.
  float timer = kTalkPause;

  // The cells divide the rectangle of `itemParents` evenly.
  Node* itemParents = nullptr;
  Node* lineParents = nullptr;

 private:
  using Tiles = std::vector<SlotCollect*>;

  Vec2 CellPosition(int x, int y) const;
  SlotCollect& CreateRandomCollect(int x, int y);
  void Drop(const SlotCollect& tile) const;
  void Replace(const Tiles& broken);
  void FillEmptySlots();

  void OnPress(SlotCollect& tile);
  void OnEnter(SlotCollect& tile);
  void OnRelease(const SlotCollect& tile);
  void Link(SlotCollect& tile);
  void Unlink();

  Sequence BlockBreak(Tiles chain);
  Sequence AllCollectColor(SlotCollect::SlotType type);
  void Cheer();
  Sequence IdleTalk();
  void Say(const std::vector<int>& lines);

  std::vector<Tiles> boardSlots_;
  // The chain being drawn, first tile first, and the line that leaves each of its tiles.
  Tiles slots_;
  std::vector<ChainLine*> lines_;
  int lastCnt_ = -1;
};

}  // namespace gorvik
