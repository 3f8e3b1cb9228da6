#pragma once

#include <vector>

#include "engine/ui.h"
#include "events/snake_game.h"

namespace gorvik {

// The snake's board. The snake is a string of overlapping beads that glides along its cells.
class SnakeLawn : public SnakeView {
 public:
  static constexpr float kCell = 62;
  static constexpr Vec2 kSize{kCell * Snake::kColumns, kCell* Snake::kRows};

  void OnCreate() override;
  void Reset(const Snake& snake) override;
  void ShowStep(const Snake& snake, Snake::Outcome outcome, IntVector2 direction) override;
  void SetProgress(float progress) override;

 private:
  struct Bead {
    Node* outline;
    Node* skin;
    Node* spot;
  };

  void BuildHead();
  void TakePath(const Snake& snake, Vec2 tailFrom);
  void PlaceFood(const Snake& snake);
  void Swallow();
  void Crash(Vec2 direction);
  Vec2 PointAt(float cells) const;
  float WidthAt(Vec2 point, float cellsFromTail) const;
  Bead& BeadAt(std::size_t index);

  // The cell that the tail is leaving, then the body up to the head.
  std::vector<Vec2> path_;
  std::vector<Vec2> bulges_;
  std::vector<Bead> beads_;
  float headAngle_ = 0;
  // Before its first step the snake has no cell to come from.
  bool moving_ = false;

  Node* outlines_ = nullptr;
  Node* skins_ = nullptr;
  Node* spots_ = nullptr;
  Node* head_ = nullptr;
  Image* face_ = nullptr;
  Node* dizzy_ = nullptr;
  Node* food_ = nullptr;
  Node* swallowed_ = nullptr;
  Particles* crumbs_ = nullptr;
};

}  // namespace gorvik
