/*
 * Collects a frame's triangles in batches, beginning a new one where the texture differs from the
 * last. After BeginFrame the drawing calls fetch rasters, clip and append, and Submit uploads
 * waiting pixels before it renders the triangles that use them. A graphic without a raster is
 * noted in leftOut_ instead of drawn, and between BeginWhole and EndWhole that can also take back
 * what the node has drawn so far. Positions are in canvas units with y upward until AddPolygon
 * turns them into pixels with y downward.
 */
#include "engine/rendering/batcher.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/drawing/fonts.h"
#include "engine/drawing/pictures.h"

namespace gorvik {
namespace {

SDL_Color Premultiplied(Color tint, Blend blend) {
  // A NaN fails the comparison and gives 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
  const auto byte = [&](float value) {
    return static_cast<Uint8>(std::lround(unit(value) * unit(tint.a) * 255));
  };
  // White at half alpha gives 128 four times, or with Add an alpha of 0, so that all the light
  // beneath stays.
  return {byte(tint.r), byte(tint.g), byte(tint.b), byte(blend == Blend::Add ? 0 : 1)};
}

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) {
    bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
    bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
  }
  return bounds;
}

bool IsUpright(const Quad& quad) {
  const Vec2 edge = quad[1].position - quad[0].position;
  return edge.x == 0 || edge.y == 0;
}

// Keeps the part of a polygon where `side * (axis - limit)` is not negative, in the given space.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Vec2 Vertex::*space, float Vec2::*axis,
                        float limit, float side) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = side * (from.*space.*axis - limit);
    const float toDepth = side * (to.*space.*axis - limit);
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // One depth is negative and the other is not, so the divisor is never 0. From 4 to 12 with a
    // limit of 10 they are -6 and 2, and t is 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
  }
  return kept;
}

}  // namespace

void Batcher::BeginFrame(Vec2 canvasSize, float pixelsPerUnit, bool exact, bool starved) {
  canvasSize_ = canvasSize;
  pixelsPerUnit_ = pixelsPerUnit;
  clip_ = {{}, canvasSize};
  vertices_.clear();
  batches_.clear();
  leftOut_.clear();
  rasters_.BeginFrame(pixelsPerUnit, exact, starved);
  // Unseen entries must go before the flags are cleared, or none would be left.
  std::erase_if(withheld_, [](const auto& entry) { return !entry.second.seen; });
  for (auto& [key, withheld] : withheld_) withheld.seen = false;
}

void Batcher::Painting(const void* graphic) {
  painting_ = graphic;
  if (whole_.key != nullptr) paintedInWhole_.push_back(graphic);
}

void Batcher::LeaveOut() {
  // Outside a whole this flag does nothing, since BeginWhole starts with a fresh one.
  whole_.lacksAPiece = true;
  leftOut_.push_back(painting_);
}

void Batcher::BeginWhole(const void* key) {
  // A whole may add to a batch that began before it, so the count of that batch is kept as well.
  // Wholes must not nest, as there is one set of marks.
  whole_ = {key, vertices_.size(), batches_.size(), batches_.empty() ? 0 : batches_.back().count};
  paintedInWhole_.clear();
}

void Batcher::EndWhole() {
  // A node that has waited this long is shown as it is, in case a piece of it never comes.
  constexpr int kMostFramesWithheld = 8;
  Withheld& withheld = withheld_[whole_.key];
  withheld.seen = true;
  if (!whole_.lacksAPiece) {
    withheld.frames = 0;
  } else if (withheld.frames < kMostFramesWithheld) {
    // Counts up to 8; from the ninth frame the node stays as drawn, gaps included, until a
    // complete frame sets the count back to 0.
    ++withheld.frames;
    // All that the node painted is reported, since the rollback takes its finished pieces away
    // too.
    leftOut_.insert(leftOut_.end(), paintedInWhole_.begin(), paintedInWhole_.end());
    vertices_.resize(whole_.vertices);
    batches_.resize(whole_.batches);
    if (!batches_.empty()) batches_.back().count = whole_.lastBatchCount;
  }
  whole_ = {};
}

void Batcher::Submit() {
  rasters_.Upload();
  if (std::exchange(firstSubmit_, false)) rasters_.WarmUpDriver();
  for (const Batch& batch : batches_) {
    // Batches keep an index rather than a pointer, because the vertices can move in memory as the
    // list grows.
    SDL_RenderGeometry(&renderer_, batch.texture, vertices_.data() + batch.first, batch.count, nullptr, 0);
  }
}

void Batcher::SetClip(const Rect& clip) {
  clip_ = clip.Intersection({{}, canvasSize_});
}

void Batcher::DrawQuads(const Picture* picture, Vec2 shownSize, std::span<const Quad> quads, Color tint,
                        Blend blend) {
  // What the clip hides asks for no raster, and so takes none of the frame's drawing time.
  if (tint.a <= 0 || std::ranges::none_of(quads, [&](const Quad& quad) { return IsVisible(quad); })) return;
  std::span<const Slot> slots(&rasters_.plain(), 1);
  if (picture != nullptr) {
    const Raster* raster = rasters_.Get(*picture, shownSize);
    if (raster == nullptr) return LeaveOut();
    slots = raster->slots;
  }
  // The outline of a plate is crisp and even only on whole pixels.
  const bool snaps = picture != nullptr && picture->borders().Any() && std::ranges::all_of(quads, IsUpright);
  const SDL_Color color = Premultiplied(tint, blend);
  for (Quad quad : quads) {
    if (snaps) {
      for (Vertex& corner : quad) corner.position = Snapped(corner.position);
    }
    Add(quad, slots, color);
  }
}

void Batcher::DrawText(const std::shared_ptr<const TextLayout>& text, const Affine& toCanvas, Color tint) {
  if (tint.a <= 0 || toCanvas.Bounds(text->ink()).Intersection(clip_).IsEmpty()) return;
  const Vec2 scale = toCanvas.Scale();
  const Raster* raster = rasters_.Get(text, std::max(scale.x, scale.y));
  if (raster == nullptr) return LeaveOut();

  Affine placed = toCanvas;
  const bool mapsPixelToPixel =
      (toCanvas.xAxis - Vec2{1, 0}).Length() + (toCanvas.yAxis - Vec2{0, 1}).Length() < 1e-3f;
  if (mapsPixelToPixel) placed.origin = Snapped(placed.origin);
  // Here uv counts up from the bottom, and AddPolygon turns it over for the texture.
  const auto corner = [&](Vec2 uv) { return Vertex{placed.Apply(raster->textArea.At(uv)), uv}; };
  Add({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, raster->slots,
      Premultiplied(tint, Blend::Normal));
}

// The bias keeps a point that lies halfway between two pixels from flickering between them.
Vec2 Batcher::Snapped(Vec2 point) const {
  constexpr float kHalf = 0.51f;
  // At one pixel per unit 2.495 and 2.505 both become 3; a plain half would part them.
  return Vec2{std::floor(point.x * pixelsPerUnit_ + kHalf), std::floor(point.y * pixelsPerUnit_ + kHalf)} /
         pixelsPerUnit_;
}

bool Batcher::IsVisible(const Quad& quad) const {
  return !BoundsOf(quad).Intersection(clip_).IsEmpty();
}

void Batcher::Add(const Quad& quad, std::span<const Slot> slots, SDL_Color color) {
  const Rect bounds = BoundsOf(quad);
  const Rect shown = bounds.Intersection(clip_);
  if (shown.IsEmpty()) return;
  if (slots.size() == 1 && shown.min == bounds.min && shown.max == bounds.max) {
    return AddPolygon(quad, slots.front(), color);
  }

  std::vector<Vertex> polygon(quad.begin(), quad.end());
  for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
    if (bounds.min.*axis < clip_.min.*axis)
      polygon = Cut(polygon, &Vertex::position, axis, clip_.min.*axis, 1);
    if (bounds.max.*axis > clip_.max.*axis)
      polygon = Cut(polygon, &Vertex::position, axis, clip_.max.*axis, -1);
  }
  // In a picture uv.y falls from 1 at the top, so a first band that ends at share 0.25 takes the
  // part above 0.75 and leaves the rest to the next. The last slot takes what remains. There must
  // be at least one slot, or the size less one wraps round.
  for (const Slot& band : slots.first(slots.size() - 1)) {
    AddPolygon(Cut(polygon, &Vertex::uv, &Vec2::y, 1 - band.bandEnd, 1), band, color);
    polygon = Cut(polygon, &Vertex::uv, &Vec2::y, 1 - band.bandEnd, -1);
  }
  AddPolygon(polygon, slots.back(), color);
}

void Batcher::AddPolygon(std::span<const Vertex> corners, const Slot& slot, SDL_Color color) {
  if (corners.size() < 3) return;
  if (batches_.empty() || batches_.back().texture != slot.texture) {
    batches_.push_back({slot.texture, static_cast<int>(vertices_.size())});
  }
  const auto onScreen = [&](const Vertex& corner) {
    const Vec2 uv = slot.uv.At({corner.uv.x, 1 - corner.uv.y});
    // SDL refuses a whole batch for one texture coordinate outside 0 to 1.
    return SDL_Vertex{
        {corner.position.x * pixelsPerUnit_, (canvasSize_.y - corner.position.y) * pixelsPerUnit_},
        color,
        {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}};
  };
  // Draws a fan around the first corner, which works because a convex quad stays convex when cut:
  // four corners give two triangles, five give three.
  const SDL_Vertex first = onScreen(corners[0]);
  SDL_Vertex previous = onScreen(corners[1]);
  for (const Vertex& corner : corners.subspan(2)) {
    const SDL_Vertex next = onScreen(corner);
    vertices_.insert(vertices_.end(), {first, previous, next});
    batches_.back().count += 3;
    previous = next;
  }
}

}  // namespace gorvik
