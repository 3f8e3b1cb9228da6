/*
 * Draws the snake's board and glides the snake over it between game steps. Reset and ShowStep turn
 * the snake's cells into points in path_, and SetProgress lays a chain of beads along that path
 * from the head back to the tail. Beads are made when first needed and then kept, and spare ones
 * shrink to nothing. Reset has to come before ShowStep and SetProgress, since both rely on path_
 * holding at least two points.
 */
#include "scenes/events/snake_lawn.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "scenes/kit/kit.h"

namespace gorvik {
namespace {

using namespace kit;

constexpr Color kLightGrass = Color::Hex(0xb5e46a);
constexpr Color kDarkGrass = Color::Hex(0xa7da5c);
constexpr Color kScales = Color::Hex(0x5b8def);
constexpr Color kSpots = Color::Hex(0xa9c4f8);

// Beads sit 62 / 6, about 10, apart and are up to 44 wide, so they overlap into one smooth body.
constexpr int kBeadsPerCell = 6;
constexpr int kBeadsPerSpot = 4;
constexpr float kBodyWidth = 44;
constexpr float kTaperCells = 1.6f;
constexpr float kBulgeGrowth = 0.3f;

// Cell rows count downwards while the canvas counts upwards, hence the flipped y. Cell (0, 0) is
// the top left one.
Vec2 CenterOf(IntVector2 cell) {
  return Vec2{static_cast<float>(cell.x) + 0.5f - Snake::kColumns / 2.0f,
              Snake::kRows / 2.0f - 0.5f - static_cast<float>(cell.y)} *
         SnakeLawn::kCell;
}

Node* Disc(Node& layer, Color color) {
  Image& disc = Icon(layer, Place::Sized(kBodyWidth, kBodyWidth), "snake_bead");
  disc.color = color;
  return &disc.node();
}

void Put(Node& disc, Vec2 point, float width) {
  disc.SetAnchoredPosition(point);
  disc.SetScale(width / kBodyWidth);
}

}  // namespace

void SnakeLawn::OnCreate() {
  Solid(node(), Place::Fill(), kLightGrass);
  for (int y = 0; y < Snake::kRows; ++y) {
    for (int x = y % 2; x < Snake::kColumns; x += 2) {
      const Vec2 center = CenterOf({x, y});
      Solid(node(), Place::Center(center.x, center.y, kCell, kCell), kDarkGrass);
    }
  }
  food_ = &PopIn(node().AddChild());
  Icon(*food_, Place::Sized(2 * kCell, 2 * kCell), "glow");
  Pulse(Icon(*food_, Place::Sized(kCell, kCell), "rice").node(), 0.14f, 0.6f);
  swallowed_ = &Icon(node(), Place::Sized(kCell, kCell), "rice").node();
  // Each part of a bead has its own layer. With every outline below every skin, the ink shows only
  // around the whole body and not between beads.
  outlines_ = &node().AddChild();
  skins_ = &node().AddChild();
  spots_ = &node().AddChild();
  BuildHead();
  crumbs_ = &Sparkles(node(), Place::Sized(20, 20));
}

void SnakeLawn::BuildHead() {
  head_ = &node().AddChild();
  Punch(*head_, "gulp", 0.35f);
  Node& tongue = Icon(*head_, Place::Center(0, 42, 26, 32).WithPivot({0.5f, 0}), "snake_tongue").node();
  const Curve flick{{0, 0}, {0.12f, 1}, {0.22f, 0.6f}, {0.32f, 1}, {0.45f, 0}};
  tongue.Add<Animator>()
      .AddDefaultClip("flick", 1.4f, [&tongue, flick](float t) { tongue.SetScale(flick(t)); })
      .Loop();
  face_ = &Icon(*head_, Place::Sized(80, 80));
  dizzy_ = &Spin(Icon(*head_, Place::Sized(130, 130), "snake_dizzy").node(), 1.2f);
}

void SnakeLawn::Reset(const Snake& snake) {
  face_->SetPicture("snake_head");
  dizzy_->SetActive(false);
  swallowed_->SetScale(0);
  headAngle_ = 0;
  head_->SetRotation(0);
  PlaceFood(snake);
  // Starting the path at the tail's own cell makes its first two points equal, so the tail rests.
  TakePath(snake, CenterOf(snake.body.front()));
  moving_ = false;
  SetProgress(1);
}

void SnakeLawn::TakePath(const Snake& snake, Vec2 tailFrom) {
  path_.assign(1, tailFrom);
  for (IntVector2 cell : snake.body) path_.push_back(CenterOf(cell));
  bulges_.clear();
  for (IntVector2 cell : snake.bulges) bulges_.push_back(CenterOf(cell));
}

void SnakeLawn::PlaceFood(const Snake& snake) {
  food_->SetActive(false);
  if (!snake.applePosition) return;
  food_->SetAnchoredPosition(CenterOf(*snake.applePosition));
  food_->SetActive(true);
}

void SnakeLawn::ShowStep(const Snake& snake, Snake::Outcome outcome, IntVector2 direction) {
  const Vec2 way{static_cast<float>(direction.x), static_cast<float>(direction.y)};
  headAngle_ = AngleOf(way) - 90;
  // A crash leaves path_ alone, because the snake did not enter a new cell.
  if (outcome == Snake::Outcome::Crashed) return Crash(way);
  moving_ = true;
  // The old path_[1] is the cell where the tail was. If the tail moved on, it glides from there;
  // if the snake grew, body.front() is still that cell and the two points match. Swallow needs the
  // new path, as it reads the head's cell from its end.
  TakePath(snake, path_[1]);
  if (outcome != Snake::Outcome::Ate) return;
  Swallow();
  PlaceFood(snake);
}

void SnakeLawn::Swallow() {
  swallowed_->SetAnchoredPosition(path_.back());
  swallowed_->SetScale(1);
  tween::Scale(*swallowed_, 0, 0.2f).SetEase(Ease::InBack);
  crumbs_->node().SetAnchoredPosition(path_.back());
  crumbs_->Play();
  head_->Get<Animator>().SetTrigger("gulp");
}

void SnakeLawn::Crash(Vec2 direction) {
  SetProgress(1);
  // SetProgress turns the head only part of the way, so the rest of the turn is made at once here.
  head_->SetRotation(headAngle_);
  head_->SetAnchoredPosition(path_.back() + direction * 8);
  face_->SetPicture("snake_head_crashed");
  dizzy_->SetActive(true);
  crumbs_->node().SetAnchoredPosition(path_.back() + direction * (kCell / 2));
  crumbs_->Play();
  tween::Shake(*node().parent(), {14, 14}, 0.4f);
}

Vec2 SnakeLawn::PointAt(float cells) const {
  // The upper bound keeps before + 1 inside the path, so the very end is reached as the last pair
  // with a fraction of 1.
  const int before = std::clamp(ToInt(cells), 0, static_cast<int>(path_.size()) - 2);
  return Lerp(path_[before], path_[before + 1], cells - static_cast<float>(before));
}

// A bead on a bulge is 1.3 times as wide, and the effect fades out 62 * 0.6 = 37.2 away. The
// tail's tip has 0.4 of the full width, 17.6, and the body is at full width from 1.6 cells on.
float SnakeLawn::WidthAt(Vec2 point, float cellsFromTail) const {
  float swelling = 0;
  for (Vec2 bulge : bulges_) swelling = std::max(swelling, 1 - (point - bulge).Length() / (kCell * 0.6f));
  const float taper = Eased(Ease::OutQuad, std::clamp(cellsFromTail / kTaperCells, 0.0f, 1.0f));
  return kBodyWidth * Lerp(0.4f, 1.0f, taper) * (1 + kBulgeGrowth * swelling);
}

// Appends at most one bead, so indexes must be asked for in order. A new bead may move the vector,
// so a returned reference is good only until the next call.
SnakeLawn::Bead& SnakeLawn::BeadAt(std::size_t index) {
  if (index < beads_.size()) return beads_[index];
  return beads_.emplace_back(Bead{Disc(*outlines_, kInk), Disc(*skins_, kScales),
                                  index % kBeadsPerSpot == 0 ? Disc(*spots_, kSpots) : nullptr});
}

void SnakeLawn::SetProgress(float progress) {
  if (!moving_) progress = 1;
  const float headAt = static_cast<float>(path_.size()) - 2 + progress;
  // While the snake grows, its tail stays where it is.
  const float tailAt = path_[0] == path_[1] ? 1 : progress;
  // With three body cells and progress 0.5, the head is at 2.5 and the tail at 0.5, which gives 2
  // * 6 + 1 = 13 beads. The extra 0.01 keeps float rounding from dropping the last one.
  const auto shown = static_cast<std::size_t>((headAt - tailAt) * kBeadsPerCell + 1.01f);
  for (std::size_t i = 0; i < std::max(shown, beads_.size()); ++i) {
    const Bead& bead = BeadAt(i);
    const float at = headAt - static_cast<float>(i) / kBeadsPerCell;
    const Vec2 point = PointAt(at);
    const float width = i < shown ? WidthAt(point, at - tailAt) : 0;
    Put(*bead.outline, point, i < shown ? width + 2 * kOutlineWidth : 0);
    Put(*bead.skin, point, width);
    if (bead.spot) Put(*bead.spot, point, width * 0.42f);
  }
  head_->SetAnchoredPosition(PointAt(headAt));
  // Each call closes 45% of the remaining angle, the short way round: from -90 to 180 the
  // difference of 270 becomes -90, so the head first turns by -40.5.
  head_->SetRotation(head_->rotation() + std::remainder(headAngle_ - head_->rotation(), 360.0f) * 0.45f);
}

}  // namespace gorvik
