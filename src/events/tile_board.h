#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/scene_classes.h"
#include "engine/component.h"
#include "engine/input.h"
#include "events/tile_grid.h"

namespace gorvik {

// The look of one tile.
class Tile : public Component {
 public:
  static constexpr const char* kPoolKey = "TileObject";

  void SetState(int number) const;

  Image* background = nullptr;
  Image* icon = nullptr;
  Text* text = nullptr;
  Button* myBtn = nullptr;
  // Lit while an item waits for a tile.
  Node* slot = nullptr;
  Animator* myAnim = nullptr;
};

// Shows a TileGrid and plays it by swipes and keys. It keeps running while its page is closed, so a move
// always settles.
class TileBoard : public Component {
 public:
  void Update() override;

  // Shows these tiles in place of the present ones.
  void SetGrid(const TileGrid& tiles);
  void ClearBoard() { SetGrid({}); }
  void CreateTile();
  void UpgradeTile(int cell);
  void RemoveTile(int cell);
  void HighlightTile(bool lit) const;
  void EndIfStuck() const;

  const TileGrid& grid() const { return grid_; }

  // A game is in progress, even if its page is closed.
  bool nowPlayed = false;
  // A move is settling.
  bool waiting = false;
  float swipeThreshold = 70;
  SwipeMergeGameManager* gameManager = nullptr;
  Node* itemParents = nullptr;
  // Each bursts on the trigger "compose".
  std::vector<Animator*> cells;

 private:
  std::optional<Swipe> DetectSwipeDirection();
  bool IsCovered() const;
  void Move(Swipe swipe);
  void Slide(const TileSlide& slide);
  Sequence WaitForChanges();
  void ShowTile(int cell);
  void ShowGrowth(int cell) const;
  void Discard(int cell);

  TileGrid grid_;
  std::array<Tile*, TileGrid::kSize> tiles_{};
  TouchFollower touch_;
};

}  // namespace gorvik
